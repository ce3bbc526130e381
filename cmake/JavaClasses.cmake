set(JAVA_CLASSES "${CMAKE_BINARY_DIR}/java")

# Compiles every Java source under the current folder into JAVA_CLASSES/<target>, against the classes of the other
# targets named. The folder's Lua files become resources at the root of the class path.
function(add_java_classes target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.java)
    file(GLOB scripts CONFIGURE_DEPENDS *.lua)
    set(folder "${JAVA_CLASSES}/${target}")
    list(TRANSFORM ARGN PREPEND "${JAVA_CLASSES}/" OUTPUT_VARIABLE used)
    list(TRANSFORM used APPEND ".stamp" OUTPUT_VARIABLE usedStamps)
    string(JOIN ":" classPath "${folder}" ${used})

    set(options -encoding UTF-8 -Xlint:all)
    if(CMAKE_COMPILE_WARNING_AS_ERROR)
        list(APPEND options -Werror)
    endif()
    if(scripts)
        set(copyScripts COMMAND "${CMAKE_COMMAND}" -E copy ${scripts} "${folder}")
    endif()

    add_custom_command(OUTPUT "${folder}.stamp"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${folder}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND "${Java_JAVAC_EXECUTABLE}" ${options} -classpath "${classPath}" -d "${folder}" ${sources}
        ${copyScripts}
        COMMAND "${CMAKE_COMMAND}" -E touch "${folder}.stamp"
        DEPENDS ${sources} ${scripts} ${usedStamps}
        COMMENT "Compiling the Java classes of ${target}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${folder}.stamp")
    if(ARGN)
        add_dependencies(${target} ${ARGN})
    endif()
endfunction()
