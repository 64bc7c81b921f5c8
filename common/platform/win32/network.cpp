/*
 * Wraps the network calls the program uses: an ICMP echo to a host's first IPv4 address, and thin
 * WinINet wrappers that pass handles out as the opaque platform::InetHandle. A request follows the
 * WinINet order: InetOpen gives a session, InetConnect a connection on it, InetOpenRequest a
 * request on that, then InetSendRequest, InetQueryInfo and InetReadFile on the request. Each
 * handle is closed with InetCloseHandle. Winsock runs only for the length of each name lookup.
 */
#include "common/platform/network.h"

// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>
#include <wininet.h>
// clang-format on

#include <cstring>
#include <vector>

namespace {

// Winsock for the length of one name lookup.
class WinsockSession {
 public:
  WinsockSession() {
    WSADATA data;
    // WSACleanup runs only when this startup succeeded, so a failed start is not paired with a
    // cleanup.
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~WinsockSession() {
    if (started_) WSACleanup();
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;

 private:
  bool started_ = false;
};

bool ResolveIpv4(const std::string& host, IPAddr& address) {
  WinsockSession winsock;
  const hostent* entry = gethostbyname(host.c_str());
  // Only the first address is used; an IPv6 or empty result counts as failure.
  if (entry == nullptr || entry->h_addrtype != AF_INET || entry->h_addr_list[0] == nullptr) return false;
  std::memcpy(&address, entry->h_addr_list[0], sizeof(address));
  return true;
}

int EchoRoundTrip(IPAddr address, int timeout_ms) {
  HANDLE icmp = IcmpCreateFile();
  if (icmp == INVALID_HANDLE_VALUE) return -1;
  char request[32] = {};
  // Room for one reply structure, the 32 echoed bytes and 8 bytes more.
  std::vector<char> reply(sizeof(ICMP_ECHO_REPLY) + sizeof(request) + 8);
  const DWORD replies = IcmpSendEcho(icmp, address, request, sizeof(request), nullptr, reply.data(),
                                     static_cast<DWORD>(reply.size()), static_cast<DWORD>(timeout_ms));
  IcmpCloseHandle(icmp);
  const auto* echo = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply.data());
  // -1 covers an unopened ICMP handle, no reply and a failed status; otherwise the round trip in
  // milliseconds.
  return replies > 0 && echo->Status == IP_SUCCESS ? static_cast<int>(echo->RoundTripTime) : -1;
}

// The casts only change the type; the WinINet handle value passes through unchanged both ways.
HINTERNET ToHandle(platform::InetHandle handle) {
  return reinterpret_cast<HINTERNET>(handle);
}
platform::InetHandle FromHandle(HINTERNET handle) {
  return reinterpret_cast<platform::InetHandle>(handle);
}

}  // namespace

int platform::PingHost(const std::string& host, int timeout_ms) {
  IPAddr address = 0;
  if (!ResolveIpv4(host, address)) return -1;
  return EchoRoundTrip(address, timeout_ms);
}

platform::InetHandle platform::InetOpen(const std::string& agent, std::uint32_t access_type,
                                        const std::string& proxy, const std::string& bypass,
                                        std::uint32_t flags) {
  return FromHandle(InternetOpenA(agent.c_str(), access_type, proxy.c_str(), bypass.c_str(), flags));
}

platform::InetHandle platform::InetConnect(platform::InetHandle session, const std::string& host, int port,
                                           std::uint32_t service) {
  // No user name or password, flags or context are given to the connection.
  return FromHandle(InternetConnectA(ToHandle(session), host.c_str(), static_cast<INTERNET_PORT>(port), "",
                                     "", service, 0, 0));
}

platform::InetHandle platform::InetOpenRequest(platform::InetHandle connection, const std::string& verb,
                                               const std::string& object, const std::string& version,
                                               const std::string& referrer, std::uint32_t flags) {
  return FromHandle(HttpOpenRequestA(ToHandle(connection), verb.c_str(), object.c_str(), version.c_str(),
                                     referrer.c_str(), nullptr, flags, 0));
}

bool platform::InetSendRequest(platform::InetHandle request, const std::string& headers,
                               const std::string& body) {
  // An empty body goes as a null pointer with length 0; the headers go with their explicit length.
  void* optional = body.empty() ? nullptr : const_cast<char*>(body.data());
  return HttpSendRequestA(ToHandle(request), headers.c_str(), static_cast<DWORD>(headers.size()), optional,
                          static_cast<DWORD>(body.size())) != 0;
}

bool platform::InetReadFile(platform::InetHandle request, char* buffer, std::uint32_t buffer_size,
                            std::uint32_t& bytes_read) {
  DWORD read = 0;
  const bool ok = InternetReadFile(ToHandle(request), buffer, buffer_size, &read) != 0;
  bytes_read = read;
  return ok;
}

bool platform::InetQueryInfo(platform::InetHandle request, std::uint32_t level, std::uint32_t buffer_size,
                             std::string& text) {
  // The extra zero byte ends the text even when HttpQueryInfoA fills all buffer_size bytes; a
  // longer value makes the call fail, and text is left unchanged.
  std::vector<char> buffer(buffer_size + 1, '\0');
  DWORD size = buffer_size;
  if (!HttpQueryInfoA(ToHandle(request), level, buffer.data(), &size, nullptr)) return false;
  text = buffer.data();
  return true;
}

bool platform::InetSetCookie(const std::string& url, const std::string& name, const std::string& data) {
  return InternetSetCookieA(url.c_str(), name.c_str(), data.c_str()) != 0;
}

void platform::InetCloseHandle(platform::InetHandle handle) {
  InternetCloseHandle(ToHandle(handle));
}
