# Values that the program keeps fixed in itself. They are set when the program is built
# and land in one generated header; there is no settings file at run time.
set(LANSHI_SITE_URL "https://www.lanshi-os.cn/" CACHE STRING "The maker's web site; must end in /")
set(LANSHI_PROBE_HOST "www.lanshi-os.cn" CACHE STRING "Host pinged by the connectivity probe")
set(LANSHI_QQ_GROUP "100000000" CACHE STRING "User-group number shown in the footer")
set(LANSHI_PARTNER_ID "10000000" CACHE STRING "Download engine partner number (eight digits)")

if(LANSHI_TEST_SETTINGS)
  set(LANSHI_SITE_URL "http://127.0.0.1:18080/" CACHE STRING "" FORCE)
  set(LANSHI_PROBE_HOST "127.0.0.1" CACHE STRING "" FORCE)
endif()

if(NOT LANSHI_SITE_URL MATCHES "/$")
  message(FATAL_ERROR "LANSHI_SITE_URL must end in /")
endif()
if(NOT LANSHI_PARTNER_ID MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "LANSHI_PARTNER_ID must be eight decimal digits")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${CMAKE_BINARY_DIR}/generated/settings.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
