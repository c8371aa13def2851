# Warnings, sanitizers, and the tools that keep rebuilds short where they are installed.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(KIV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Lets ccache reuse a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(KIV_CCACHE ccache)
if(KIV_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 ${KIV_CCACHE})
endif()

find_program(KIV_MOLD mold)
if(KIV_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
