set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# char is unsigned on phones. Fused multiply-adds would make a battle's numbers depend on the processor.
add_compile_options(-funsigned-char -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)

# Once GCC 12 inlines the copies of short strings at -O2, it warns of writes past their inner buffer that never happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()

if(NOT QUILLMOOR_TESTS)
    set(CMAKE_CXX_VISIBILITY_PRESET hidden)
endif()

if(QUILLMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUILLMOOR_SANITIZERS})
    if(QUILLMOOR_SANITIZERS MATCHES "thread")
        # GCC warns that ThreadSanitizer cannot see the fences of Boost.Asio, in every file that includes it.
        add_compile_options(-Wno-tsan)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let ccache take the precompiled header, and let checkouts in different folders share results.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

# Sets `result` to every C++ source under the folders, so that adding a file edits no list.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} "${sources}" PARENT_SCOPE)
endfunction()
