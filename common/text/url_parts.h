// Taking a request address apart: host, object path and port, as the HTTP worker connects.
#pragma once

#include <string>
#include <string_view>

// The address without every "https://" and "http://" (exact case), cut before the first "/"
// and before the first ":", in lower case.
std::string UrlHost(std::string_view address);
// From the first "/" at or after the host (searched from the start of the address, ignoring
// case) to the end, query included; "/" when there is none.
std::string UrlPath(std::string_view address);
// The number after the first ":" of the host part, cut toward zero and held to 0 to 65535; 80
// when there is no ":".
int UrlPort(std::string_view address);
