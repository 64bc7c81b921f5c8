// Answers a hostile or broken server may give to the catalogue request: none of them replaces a
// good catalogue, deletes anything or leaves a list without its keys.
#include <gtest/gtest.h>

#include "app/state/program_state.h"
#include "catalogue/http_worker.h"
#include "catalogue/image_catalogue.h"
#include "catalogue/tests/catalogue_test_pc.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using Strings = std::vector<std::string>;

// Paths in the data folder. configbak.ini ends up holding the answer, config.ini is the catalogue
// in use, and old.gho must survive every case.
const std::string kBackup = std::string(kDataDir) + "\\configbak.ini";
const std::string kConfig = std::string(kDataDir) + "\\config.ini";
const std::string kFormerImage = std::string(kDataDir) + "\\old.gho";
// The text the error line must show when no list can be built.
const std::string kFailure = "获取系统列表失败！刷新或者重启软件重试！";

// kFormer is a former run's catalogue with the single key old. kNew is a whole answer whose two
// keys each have a name and an address.
const std::string kFormer = "[list]\r\nlist=old\r\n[old]\r\nname=Old\r\nhttp=http://dl.example/old.gho\r\n";
const std::string kNew =
    "[list]\r\nlist=win7|win10\r\n"
    "[win7]\r\nname=Seven\r\nhttp=http://dl.example/win7.gho\r\n"
    "[win10]\r\nname=Ten\r\nhttp=http://dl.example/win10.gho\r\n";
const std::string kNoLength = "HTTP/1.1 200 OK\r\n\r\n";

std::string WithLength(std::size_t length) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// One server answer and what must follow from it. site and port default to the test PC's site and
// port 80.
struct AnswerCase {
  const char* name;
  std::string raw_headers;
  std::string body;
  std::string backup_after;  // what configbak.ini holds afterwards
  bool promoted;             // config.ini becomes the answer; else the former catalogue stays
  Strings keys;
  std::string site = kSiteUrl;
  int port = 80;
};

class HostileAnswerTest : public CatalogueTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HostileAnswerTest, KeepsTheFormerCatalogueUnlessTheAnswerIsWhole) {
  const AnswerCase& c = GetParam();
  State().site_url = c.site;
  // Both files start as the former catalogue, so an answer that is not promoted must leave
  // config.ini as it was. old.gho shows that nothing was deleted.
  sim::PutFile(kConfig, kFormer);
  sim::PutFile(kBackup, kFormer);
  sim::PutFile(kFormerImage, "image");
  SetProbeReply(20);
  sim::SetHttpHandler([&c](const sim::HttpRequestSeen&) {
    sim::HttpResponse response;
    response.raw_headers = c.raw_headers;
    response.body = c.body;
    return response;
  });
  LoadCatalogue();
  ASSERT_EQ(Requests(), 1);
  EXPECT_EQ(sim::HttpRequests()[0].port, c.port);
  EXPECT_EQ(FileOnPc(kBackup), c.backup_after);
  // A promoted answer becomes config.ini byte for byte and lists its keys. Otherwise the key old
  // stays with its one row. The error line stays blank either way.
  EXPECT_EQ(FileOnPc(kConfig), c.promoted ? c.body : kFormer);
  const Strings keys = c.promoted ? c.keys : Strings{"old"};
  EXPECT_EQ(ImageKeys(), keys);
  EXPECT_EQ(ListRows().size(), keys.size());
  EXPECT_EQ(ErrorLine(), "");
  EXPECT_EQ(FileOnPc(kFormerImage), "image");
}

// kNew padded with blanks to exactly kMaxBodyBytes + 1 bytes, one byte over the cap.
const std::string kOverTheCap = kNew + std::string(kMaxBodyBytes + 1 - kNew.size(), ' ');
const std::string kAddressless =
    "[list]\r\nlist=win7|win10\r\n[win7]\r\nhttp=http://dl.example/win7.gho\r\n[win10]\r\n";
// Keys with a blank, a colon, Chinese characters and a lone lead byte.
const std::string kDroppedKeys =
    Gbk("[list]\r\nlist=a b|c:d|系统|") + "\xB5\r\n[a b]\r\nhttp=http://dl.example/a.gho\r\n";
// Every key here is a Windows device name, some with an extension or a trailing blank, so none is
// kept. kDeviceBesideGood adds win7, which alone is listed.
const std::string kDeviceKeys =
    "[list]\r\nlist=CON|nul.txt|Com1 |lpt9.gho\r\n[CON]\r\nhttp=http://dl.example/c.gho\r\n"
    "[nul.txt]\r\nhttp=http://dl.example/n.gho\r\n";
const std::string kDeviceBesideGood =
    "[list]\r\nlist=NUL|win7\r\n[NUL]\r\nhttp=http://dl.example/n.gho\r\n"
    "[win7]\r\nname=Seven\r\nhttp=http://dl.example/win7.gho\r\n";

// When the worker drops the body (over the cap, or shorter than its announced length),
// configbak.ini ends up empty. A body that arrives but yields no usable key is kept in
// configbak.ini and not promoted. Port 99999999999 is requested as 65535.
INSTANTIATE_TEST_SUITE_P(
    Answers, HostileAnswerTest,
    ::testing::Values(
        AnswerCase{"whole_with_its_length", WithLength(kNew.size()), kNew, kNew, true, {"win7", "win10"}},
        AnswerCase{"whole_without_a_length", kNoLength, kNew, kNew, true, {"win7", "win10"}},
        AnswerCase{"over_the_cap", kNoLength, kOverTheCap, "", false, {}},
        AnswerCase{"cut_short_with_a_length", WithLength(10000), kNew.substr(0, 30), "", false, {}},
        AnswerCase{"cut_short_without_a_length",
                   kNoLength,
                   kNew.substr(0, kNew.size() - 30),
                   kNew.substr(0, kNew.size() - 30),
                   false,
                   {}},
        AnswerCase{"cut_inside_the_list_line",
                   kNoLength,
                   "[list]\r\nlist=win7|win1",
                   "[list]\r\nlist=win7|win1",
                   false,
                   {}},
        AnswerCase{"key_without_an_address", kNoLength, kAddressless, kAddressless, false, {}},
        AnswerCase{"all_keys_dropped", kNoLength, kDroppedKeys, kDroppedKeys, false, {}},
        AnswerCase{"device_name_keys", kNoLength, kDeviceKeys, kDeviceKeys, false, {}},
        AnswerCase{
            "device_name_beside_a_good_key", kNoLength, kDeviceBesideGood, kDeviceBesideGood, true, {"win7"}},
        AnswerCase{"huge_port",
                   kNoLength,
                   kNew,
                   kNew,
                   true,
                   {"win7", "win10"},
                   "http://cat.example:99999999999/",
                   65535}),
    RowName());

// With no catalogue from a former run, an answer whose keys are all refused is no list: the
// error line shows and nothing is listed.
TEST_F(CatalogueTest, AnswerWithoutAUsableKeyIsNoList) {
  // The probe host replies after 20 ms, and the site answers with device-name keys only.
  SetProbeReply(20);
  ServeCatalogue(kDeviceKeys);
  LoadCatalogue();
  // config.ini is never created when no key is kept.
  EXPECT_EQ(FileOnPc(kConfig), "<missing>");
  EXPECT_TRUE(ImageKeys().empty());
  EXPECT_TRUE(ListRows().empty());
  EXPECT_EQ(ErrorLine(), kFailure);
}

}  // namespace
