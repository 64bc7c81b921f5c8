// Shared pieces of the transfer tests: a scratch folder, a test resource and tasks over curl
// with short time limits.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "download_engine/core/download_task.h"

namespace transfer_test {

// Deterministic bytes that differ between versions and positions.
std::string MakeBody(std::size_t size, char version = 'a');
std::string ReadWholeFile(const std::filesystem::path& path);
// The curl backend with short time limits.
std::unique_ptr<transfer::HttpSource> MakeCurlSource(int stall_seconds);

class TransferTest : public ::testing::Test {
 protected:
  TransferTest();
  ~TransferTest() override;

  transfer::TaskRequest Request(const std::string& url, bool resume = false,
                                std::string name = "image.gho") const;
  std::unique_ptr<transfer::DownloadTask> MakeTask(const transfer::TaskRequest& request,
                                                   int stall_seconds = 1) const;
  // Starts the task and waits until its run has ended.
  transfer::TaskSnapshot RunToEnd(transfer::DownloadTask& task) const;
  std::filesystem::path Target() const { return dir_ / "image.gho"; }
  std::filesystem::path Part() const { return dir_ / "image.gho.part"; }
  std::filesystem::path Sidecar() const { return dir_ / "image.gho.part.meta"; }

  std::filesystem::path dir_;
};

}  // namespace transfer_test
