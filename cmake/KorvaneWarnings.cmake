# Warnings are errors in our own code only; Qt's and the system's headers are included as system headers,
# and the C++ that qmlcachegen generates from QML files is compiled without our warnings.
function(korvane_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
        -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference -Wimplicit-fallthrough
        -Werror
        # g++ 12 reports false -Wrestrict errors on std::string concatenation at -O3 (GCC bug 105329).
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
    # g++ 12 at -O3 also reports null dereferences inside inlined library code; debug builds keep the check.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-null-dereference>)
    endif()
    # Qt compiles the loader of a module's compiled QML in a target of its own that copies our options.
    if(TARGET ${target}_qmlcache)
        target_compile_options(${target}_qmlcache PRIVATE -w)
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "/\\.rcc/qmlcache/")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-w")
        endif()
    endforeach()
endfunction()
