# lanshi_delay_imports(target name...): target imports each system library named (comctl32, say)
# through an import library that loads NAME.dll at the first call of one of its functions rather
# than when the program starts, so that it is loaded only after the program has restricted the
# library search to the System folder. Each is made at configure time from the toolchain's
# import library of the same name, as libNAME.a in a folder searched ahead of the toolchain's.
function(lanshi_delay_imports target)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_delay_imports)
  file(MAKE_DIRECTORY ${out_dir})
  target_link_directories(${target} BEFORE PRIVATE ${out_dir})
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
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${out_dir}/lib${name}.a)
  endforeach()
endfunction()
