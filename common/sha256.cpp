/*
 * Computes SHA-256 digests, either of a whole string at once or streamed in pieces. Sha256Stream
 * keeps the running eight-word state, the total byte count and up to 63 pending bytes. Add
 * compresses each 64-byte block as soon as it is complete. Finish pads and compresses a copy of
 * the state and reads the pending bytes without changing them, so the stream is left as it was and
 * more Add calls may follow. Sha256 wraps one Add and one Finish, and Sha256Hex turns a digest
 * into 64 lowercase hex digits.
 */
#include "common/sha256.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// One constant per compression round, used in order by CompressBlock.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The state every new stream starts from.
constexpr std::array<std::uint32_t, 8> kInitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::size_t kBlockSize = 64;

using State = std::array<std::uint32_t, 8>;

// Builds a word with the first byte most significant; bytes 01 02 03 04 give 0x01020304.
std::uint32_t ReadBigEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

std::array<std::uint32_t, 64> MessageSchedule(const unsigned char* block) {
  std::array<std::uint32_t, 64> w{};
  // The first 16 words are the block itself. Each later word mixes four earlier ones through
  // rotations and shifts, and every sum wraps modulo 2^32 as uint32_t arithmetic does.
  for (std::size_t i = 0; i < 16; ++i) w[i] = ReadBigEndian32(block + 4 * i);
  for (std::size_t i = 16; i < 64; ++i) {
    std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  return w;
}

void CompressBlock(State& state, const unsigned char* block) {
  const std::array<std::uint32_t, 64> w = MessageSchedule(block);
  // The rounds work on copies of the eight words, so the state changes only by the final addition.
  auto [a, b, c, d, e, f, g, h] = state;
  for (std::size_t i = 0; i < 64; ++i) {
    std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    std::uint32_t choose = (e & f) ^ (~e & g);
    std::uint32_t t1 = h + s1 + choose + kRoundConstants[i] + w[i];
    std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    std::uint32_t t2 = s0 + majority;
    // Each word moves one place down, while a and e take the newly mixed values.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const State add = {a, b, c, d, e, f, g, h};
  // Adds the rounds' result into the state word by word, again wrapping modulo 2^32.
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += add[i];
}

// The last one or two blocks: the message's last bytes (fewer than a block), the 0x80 marker,
// zeros and the message's length in bits.
void CompressTail(State& state, std::string_view rest, std::uint64_t message_size) {
  // Finish passes pending_, which Add never leaves at 64 bytes or more, so the modulo leaves the
  // size unchanged.
  const std::size_t rest_size = rest.size() % kBlockSize;  // always fewer than a block
  std::array<unsigned char, 2 * kBlockSize> tail{};
  for (std::size_t i = 0; i < rest_size; ++i) tail[i] = static_cast<unsigned char>(rest[i]);
  tail[rest_size] = 0x80;
  // The marker and the 8-byte length must fit after the rest. With 55 rest bytes, 55 + 1 + 8 = 64
  // fits one block; with 56 bytes two blocks (128 bytes) are needed. The zeros in between come
  // from the zero-initialised array.
  const std::size_t tail_size = rest_size + 1 + 8 <= kBlockSize ? kBlockSize : 2 * kBlockSize;
  const std::uint64_t bit_length = message_size * 8;
  for (std::size_t i = 0; i < 8; ++i) {
    // The bit length is stored big-endian in the last eight bytes: i = 0 writes the lowest byte at
    // the very end.
    tail[tail_size - 1 - i] = static_cast<unsigned char>(bit_length >> (8 * i));
  }
  for (std::size_t offset = 0; offset < tail_size; offset += kBlockSize) {
    CompressBlock(state, tail.data() + offset);
  }
}

}  // namespace

Sha256Stream::Sha256Stream() : state_(kInitialState) {}

void Sha256Stream::Add(std::string_view bytes) {
  size_ += bytes.size();
  // Bytes left over from earlier calls are topped up to a full block first, so blocks are
  // compressed in message order.
  if (!pending_.empty()) {
    const std::size_t take = std::min(kBlockSize - pending_.size(), bytes.size());
    pending_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    // If the new bytes did not complete the block, they all went into pending_ and there is
    // nothing more to do.
    if (pending_.size() < kBlockSize) return;
    CompressBlock(state_, reinterpret_cast<const unsigned char*>(pending_.data()));
    pending_.clear();
  }
  // whole is the largest multiple of 64 in what is left. For example, 150 bytes give 128
  // compressed straight from the caller's data and 22 kept. pending_ is empty here, so assign
  // holds just those 22 bytes.
  const std::size_t whole = bytes.size() / kBlockSize * kBlockSize;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t offset = 0; offset < whole; offset += kBlockSize) CompressBlock(state_, data + offset);
  pending_.assign(bytes.substr(whole));
}

Sha256Digest Sha256Stream::Finish() {
  State state = state_;
  CompressTail(state, pending_, size_);
  Sha256Digest digest{};
  for (std::size_t i = 0; i < state.size(); ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      // Each state word is written big-endian into four consecutive digest bytes.
      digest[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    }
  }
  return digest;
}

Sha256Digest Sha256(std::string_view bytes) {
  Sha256Stream stream;
  stream.Add(bytes);
  return stream.Finish();
}

std::string Sha256Hex(const Sha256Digest& digest) {
  // Each byte gives two digits, high nibble first, so 0x3F becomes "3f".
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}
