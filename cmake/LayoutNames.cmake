# cmake -DLAYOUT=<file.layout> -DOUTPUT=<header> -P LayoutNames.cmake
# Writes the header of one window layout's names for the program's code: the window's name as
# kWindow, and one constant per role, in a namespace named after the window (MainWindow gives
# main_window). A control's role=StartButton becomes kStartButton holding the control's name; a
# tab control's page_roles="A|B" become kA = 1 and kB = 2; a menu's role and item_roles name the
# menu and its items. The names keep the layout's UTF-8 bytes, as the program's sources do.
cmake_minimum_required(VERSION 3.25)

function(lanshi_fail message)
  message(FATAL_ERROR "${LAYOUT}: ${message}")
endfunction()

# Sets <out> to the value of key=<value> or key="<value>" on the line, or to "".
function(lanshi_layout_value line key out)
  set(value "")
  if(line MATCHES " ${key}=\"([^\"]*)\"")
    set(value "${CMAKE_MATCH_1}")
  elseif(line MATCHES " ${key}=([^ ]*)")
    set(value "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Appends the constant of one role to the header's body.
macro(lanshi_role_constant role type value)
  if(NOT "${role}" MATCHES "^[A-Z][A-Za-z0-9]*$")
    lanshi_fail("role \"${role}\" is not a CamelCase word")
  endif()
  if("${role}" IN_LIST roles_seen OR "${role}" STREQUAL "Window")
    lanshi_fail("role ${role} is used twice")
  endif()
  list(APPEND roles_seen "${role}")
  string(APPEND body "inline constexpr ${type} k${role}${value};\n")
endmacro()

# Appends the constants of a |-separated role list: paired with the |-separated names in
# <names>, or numbered from 1 (pages) when <names> is empty.
function(lanshi_role_list role_list name_list)
  string(REPLACE "|" ";" list_roles "${role_list}")
  string(REPLACE "|" ";" list_names "${name_list}")
  list(LENGTH list_roles count)
  list(LENGTH list_names name_count)
  if(name_count GREATER 0 AND NOT count EQUAL name_count)
    lanshi_fail("item_roles needs one role per item")
  endif()
  set(index 0)
  foreach(list_role IN LISTS list_roles)
    if(name_count GREATER 0)
      list(GET list_names ${index} list_name)
      lanshi_role_constant("${list_role}" "char" "[] = \"${list_name}\"")
    else()
      math(EXPR page "${index} + 1")
      lanshi_role_constant("${list_role}" "int" " = ${page}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(body "${body}" PARENT_SCOPE)
  set(roles_seen "${roles_seen}" PARENT_SCOPE)
endfunction()

file(STRINGS "${LAYOUT}" lines ENCODING UTF-8 REGEX "^(window|control|menu) ")
set(window "")
set(body "")
set(roles_seen "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([a-z]+) ([^ ]+)" head "${line}")
  set(kind "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  if(kind STREQUAL "window")
    set(window "${name}")
    continue()
  endif()
  lanshi_layout_value("${line}" role role)
  if(role)
    lanshi_role_constant("${role}" "char" "[] = \"${name}\"")
  endif()
  lanshi_layout_value("${line}" page_roles page_roles)
  if(page_roles)
    lanshi_role_list("${page_roles}" "")
  endif()
  lanshi_layout_value("${line}" item_roles item_roles)
  if(item_roles)
    lanshi_layout_value("${line}" items items)
    lanshi_role_list("${item_roles}" "${items}")
  endif()
endforeach()
if(NOT window MATCHES "^[A-Z][A-Za-z0-9]*$")
  lanshi_fail("no window line with a CamelCase name")
endif()

string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" space "${window}")
string(TOLOWER "${space}" space)
get_filename_component(layout_name "${LAYOUT}" NAME)
set(header "// Generated from the layout ${layout_name} at build time; do not edit.
#pragma once

namespace ${space} {

inline constexpr char kWindow[] = \"${window}\";
${body}
}  // namespace ${space}
")
file(WRITE "${OUTPUT}" "${header}")
