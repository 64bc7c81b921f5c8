/*
 * Tests the sidecar that records a partial download's progress. A PartMeta written with
 * WritePartMeta must read back equal. SidecarFile::UpdateDone must change only the done count,
 * keeping every other field and the file's size. The older layout, with the count last, must still
 * be read. Damaged or absent sidecars must be refused with an empty optional.
 */
#include "download_engine/core/part_meta.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/tests/test_rows.h"
#include "download_engine/core/sidecar_file.h"
#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

using PartMetaTest = TransferTest;

TEST_F(PartMetaTest, ReadsBackWhatWasWritten) {
  // The fields are given in order: url, etag, last_modified, total and done, then a sixth string
  // field.
  const transfer::PartMeta meta{
      "https://example.invalid/a.gho?x=1",   "W/\"abc\"", "Mon, 07 Dec 2026 10:00:00 GMT", 4000, 1234,
      "8d6e0c1f-3b1a-4c55-9e0b-2f7d6a1c9e42"};
  ASSERT_TRUE(transfer::WritePartMeta(Sidecar(), meta));
  EXPECT_EQ(transfer::ReadPartMeta(Sidecar()), meta);
}

TEST_F(PartMetaTest, CountIsUpdatedInPlaceAndTheRestKept) {
  // The total is 1 << 40, so done can go from 4 MiB up to the full 13-digit total and back down to
  // 7. Because the file size must stay the same for each of these, the count has to be stored at a
  // fixed width.
  transfer::PartMeta meta{"http://127.0.0.1/a.gho", "\"v1\"", "", 1LL << 40, 0};
  transfer::SidecarFile sidecar(Sidecar());
  ASSERT_TRUE(sidecar.Save(meta));
  // The size is taken once, after the first Save, and every later UpdateDone is checked against
  // it.
  const auto size = std::filesystem::file_size(Sidecar());
  for (const std::int64_t done : {std::int64_t{4} << 20, std::int64_t{1} << 40, std::int64_t{7}}) {
    ASSERT_TRUE(sidecar.UpdateDone(done));
    meta.done = done;
    EXPECT_EQ(transfer::ReadPartMeta(Sidecar()), meta);
    EXPECT_EQ(std::filesystem::file_size(Sidecar()), size);
  }
  // No leftover "<sidecar>.new" file may remain beside the sidecar after the updates.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Sidecar()) += ".new"));
}

// Sidecars written before the count moved to the front (count last, without leading zeros) still
// resume.
TEST_F(PartMetaTest, ReadsSidecarsWithTheCountLast) {
  // The older layout is written by hand, and trunc replaces anything left in the scratch folder.
  std::ofstream(Sidecar(), std::ios::binary | std::ios::trunc)
      << "lanshi-part 1\nurl=http://127.0.0.1/a.gho\netag=\"v1\"\nlast_modified=\ntotal=4000\ndone=1234\n";
  // Only five fields are given, so the sixth keeps its default and must also read back as that
  // default.
  const transfer::PartMeta meta{"http://127.0.0.1/a.gho", "\"v1\"", "", 4000, 1234};
  EXPECT_EQ(transfer::ReadPartMeta(Sidecar()), meta);
}

using SidecarText = NamedValue<const char*>;

// Each row is a name and a raw sidecar text, and RowName names the generated test after the row.
class DamagedSidecarTest : public TransferTest, public ::testing::WithParamInterface<SidecarText> {};

TEST_P(DamagedSidecarTest, IsRefused) {
  std::ofstream(Sidecar(), std::ios::binary | std::ios::trunc) << GetParam().value;
  // Streaming the text into the failure message shows which damaged input was wrongly accepted.
  EXPECT_FALSE(transfer::ReadPartMeta(Sidecar()).has_value()) << GetParam().value;
}

// The rows cover: empty input, a missing done, a missing etag hidden among unknown keys, done
// above total, a negative done, a non-numeric total, a foreign header and a last line without '='.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSidecarTest,
    ::testing::Values(
        SidecarText{"Empty", ""},
        SidecarText{"FieldMissing", "lanshi-part 1\nurl=u\netag=e\nlast_modified=\ntotal=10\n"},
        SidecarText{"FieldMissingBesideTheStart",
                    "lanshi-part 1\nurl=u\nboot=b\nlast_modified=\ntotal=10\ndone=1\nnoise=\n"},
        SidecarText{"MoreDoneThanTotal", "lanshi-part 1\nurl=u\netag=e\nlast_modified=\ntotal=10\ndone=11\n"},
        SidecarText{"NegativeDone", "lanshi-part 1\nurl=u\netag=e\nlast_modified=\ntotal=10\ndone=-1\n"},
        SidecarText{"TotalNotANumber", "lanshi-part 1\nurl=u\netag=e\nlast_modified=\ntotal=ten\ndone=1\n"},
        SidecarText{"OtherHeader", "other 1\nurl=u\netag=e\nlast_modified=\ntotal=10\ndone=1\n"},
        SidecarText{"TrailingNoise",
                    "lanshi-part 1\nurl=u\netag=e\nlast_modified=\ntotal=10\ndone=1\nnoise\n"}),
    RowName());

TEST_F(PartMetaTest, RefusesAnAbsentSidecar) {
  // dir_ is a fresh scratch folder, so absent.meta never exists.
  EXPECT_FALSE(transfer::ReadPartMeta(dir_ / "absent.meta").has_value());
}

}  // namespace
}  // namespace transfer_test
