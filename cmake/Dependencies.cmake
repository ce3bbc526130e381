find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development Runtime)

# The JDK that compiles the host also supplies jni.h.
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdkPrograms)
cmake_path(GET jdkPrograms PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    jsoncpp sqlite3 zlib libzip pugixml openssl fmt libcurl luajit sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::Libraries Boost::headers JNI::JNI Threads::Threads)

set(COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/printf.h> <glm/mat3x3.hpp> <glm/vec2.hpp> <json/value.h>)
