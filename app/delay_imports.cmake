# lanshi_delay_import_libraries(out_dir dll...): for each system library named (comctl32, say),
# an import library libNAME.a in out_dir that loads NAME.dll at the first call of one of its
# functions rather than when the program starts. Linked through out_dir ahead of the
# toolchain's own import libraries, it makes the program load that library only after main has
# restricted the library search to the System folder. Made at configure time from the
# toolchain's import library of the same name.
function(lanshi_delay_import_libraries out_dir)
  file(MAKE_DIRECTORY ${out_dir})
  foreach(name IN LISTS ARGN)
    find_library(import_library_${name} NAMES ${name} REQUIRED NO_CACHE)
    execute_process(COMMAND ${CMAKE_NM} ${import_library_${name}} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    # Every import stub names its function as __imp_<symbol>; 32-bit symbols carry a leading
    # underscore of the C convention and their @n stack size.
    string(REGEX MATCHALL " I __imp_[^\n]+" imports "${symbols}")
    set(definitions "EXPORTS\n")
    foreach(import IN LISTS imports)
      string(REGEX REPLACE "^ I __imp_" "" function "${import}")
      if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        string(REGEX REPLACE "^_" "" function "${function}")
      endif()
      string(APPEND definitions "${function}\n")
    endforeach()
    file(WRITE ${out_dir}/${name}.def "${definitions}")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${out_dir}/${name}.def
                            --dllname ${name}.dll --output-delaylib ${out_dir}/lib${name}.a
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()
