# Warnings are errors in our own code only; Qt's and the system's headers are included as system headers,
# and the C++ that qmlcachegen generates from QML files is compiled without our warnings.
function(korvane_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
        -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference -Wimplicit-fallthrough
        -Werror
        # g++ 12 reports false -Wrestrict errors on std::string concatenation at -O3 (GCC bug 105329).
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "/\\.rcc/qmlcache/")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-w")
        endif()
    endforeach()
endfunction()
