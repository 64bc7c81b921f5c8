#include "common/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct DigestCase {
  std::string message;
  const char* digest;
};

TEST(Sha256, MatchesTheStandardTestVectors) {
  const DigestCase cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopq"
       "rst"
       "nopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const DigestCase& c : cases) {
    EXPECT_EQ(Sha256Hex(Sha256(c.message)), c.digest) << c.message.size() << " bytes";
  }
}

// Messages whose padding ends exactly at, or spills over, a 64-byte block boundary.
TEST(Sha256, PadsAtEveryBlockBoundary) {
  const DigestCase cases[] = {
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
  };
  for (const DigestCase& c : cases) {
    EXPECT_EQ(Sha256Hex(Sha256(c.message)), c.digest) << c.message.size() << " bytes";
  }
}

// Bytes with the high bit set must not be sign-extended; zero bytes are message bytes.
TEST(Sha256, HashesHighAndZeroBytes) {
  EXPECT_EQ(Sha256Hex(Sha256(std::string("\x00\xff\x80", 3))),
            "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211");
}

// A message given piece by piece, split at every place around the block edges, hashes as a whole.
TEST(Sha256, StreamMatchesTheWholeMessage) {
  std::string message;
  for (int i = 0; i < 200; ++i) message.push_back(static_cast<char>(i * 7));
  for (std::size_t first : {0u, 1u, 55u, 63u, 64u, 65u, 127u, 128u, 199u}) {
    for (std::size_t second : {0u, 1u, 63u, 64u}) {
      Sha256Stream stream;
      const std::size_t middle = std::min(message.size(), first + second);
      stream.Add(std::string_view(message).substr(0, first));
      stream.Add(std::string_view(message).substr(first, middle - first));
      stream.Add(std::string_view(message).substr(middle));
      EXPECT_EQ(Sha256Hex(stream.Finish()), Sha256Hex(Sha256(message))) << first << "+" << second;
    }
  }
}

}  // namespace
