// The network calls the program makes: the ICMP echo of the connectivity probe and the WinINet
// calls of the HTTP request routine, with WinINet's parameters. Handles are opaque; 0 is failure.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Name lookup (gethostbyname) + IcmpCreateFile + IcmpSendEcho. The reply's round-trip time in
// ms (0 for an answer within the first millisecond); -1 when the name cannot be resolved or no
// reply came within the time-out.
int PingHost(const std::string& host, int timeout_ms);

using InetHandle = std::uintptr_t;

inline constexpr std::uint32_t kInetOpenTypeDirect = 1;
inline constexpr std::uint32_t kInetOpenTypeProxy = 3;
inline constexpr std::uint32_t kInetServiceHttp = 3;
inline constexpr std::uint32_t kHttpQueryRawHeadersCrlf = 22;
inline constexpr std::uint32_t kHttpQueryContentLength = 5;

// Empty texts and flags for the arguments the calls below leave unset.
inline constexpr char kNoProxy[] = "";
inline constexpr char kNoProxyBypass[] = "";
inline constexpr char kNoReferrer[] = "";
inline constexpr char kNoHeaders[] = "";
inline constexpr char kNoBody[] = "";
inline constexpr std::uint32_t kNoInetFlags = 0;

// InternetOpenA(agent, access type, proxy, bypass, flags).
InetHandle InetOpen(const std::string& agent, std::uint32_t access_type, const std::string& proxy,
                    const std::string& bypass, std::uint32_t flags);
// InternetConnectA(session, host, port, "", "", service, 0, 0).
InetHandle InetConnect(InetHandle session, const std::string& host, int port, std::uint32_t service);
// HttpOpenRequestA(connection, verb, object, version, referrer, no accept types, flags, 0).
InetHandle InetOpenRequest(InetHandle connection, const std::string& verb, const std::string& object,
                           const std::string& version, const std::string& referrer, std::uint32_t flags);
// HttpSendRequestA(request, headers, length, body, length).
bool InetSendRequest(InetHandle request, const std::string& headers, const std::string& body);
// InternetReadFile: up to buffer_size bytes; bytes_read 0 marks the end of the body.
bool InetReadFile(InetHandle request, char* buffer, std::uint32_t buffer_size, std::uint32_t& bytes_read);
// HttpQueryInfoA(request, level, buffer of buffer_size bytes): false when the query fails or the
// text does not fit.
bool InetQueryInfo(InetHandle request, std::uint32_t level, std::uint32_t buffer_size, std::string& text);
// InternetSetCookieA(url, name, data).
bool InetSetCookie(const std::string& url, const std::string& name, const std::string& data);
// InternetCloseHandle.
void InetCloseHandle(InetHandle handle);

}  // namespace platform
