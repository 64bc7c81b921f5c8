/*
 * Encodes and decodes host messages as fixed-size fields, copied in the host's byte order,
 * followed by a record that takes all the remaining bytes. A request holds call, handle and number
 * at four bytes each, then the record. A reply holds the 32-bit result, then the record.
 */
#include "download_engine/service/engine_wire.h"

#include <cstring>

namespace engine_service {
namespace {

template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

template <typename T>
bool Take(std::string_view& in, T& value) {
  if (in.size() < sizeof(T)) return false;
  std::memcpy(&value, in.data(), sizeof(T));
  in.remove_prefix(sizeof(T));
  return true;
}

bool IsKnownCall(std::uint32_t call) {
  // This relies on the call values running without gaps; a call added to the enumeration is
  // rejected unless it lies within this range.
  return call >= static_cast<std::uint32_t>(EngineCall::kPing) &&
         call <= static_cast<std::uint32_t>(EngineCall::kSetUploadSpeedLimit);
}

}  // namespace

std::string EncodeRequest(const EngineRequest& request) {
  std::string out;
  Put(out, static_cast<std::uint32_t>(request.call));
  Put(out, request.handle);
  Put(out, request.number);
  return out + request.record;
}

std::optional<EngineRequest> DecodeRequest(std::string_view bytes) {
  std::uint32_t call = 0;
  EngineRequest request;
  if (!Take(bytes, call) || !Take(bytes, request.handle) || !Take(bytes, request.number) ||
      !IsKnownCall(call)) {
    return std::nullopt;
  }
  request.call = static_cast<EngineCall>(call);
  // Everything after the 12-byte header is the record, which may be empty.
  request.record = std::string(bytes);
  return request;
}

std::string EncodeReply(const EngineReply& reply) {
  std::string out;
  Put(out, reply.result);
  return out + reply.record;
}

std::optional<EngineReply> DecodeReply(std::string_view bytes) {
  EngineReply reply;
  if (!Take(bytes, reply.result)) return std::nullopt;
  reply.record = std::string(bytes);
  return reply;
}

}  // namespace engine_service
