/*
 * Checks how EngineBinding finds functions in the engine's front library, and how DownloadEngine
 * behaves when that binding fails. Each test builds the simulated PC with fake_engine::Install or
 * sim calls, then calls through the fixture's binding_ and engine_, which share one binding. When
 * the file is missing, will not load or has other bytes, calls return zero, leave outputs
 * untouched and reach no fake export. A missing export fails only its own call. Successful calls
 * return the fake's result of 7 and load the library once.
 */
#include "engine_binding/engine_binding.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "common/embedded.h"
#include "common/platform/sim/sim_pc.h"
#include "engine_binding/download_engine.h"
#include "engine_binding/tests/fake_engine.h"

namespace {

std::string CarriedLibrary() {
  return std::string(EmbeddedFile("engine/xldl.dll"));
}

class EngineBindingPaths : public ::testing::Test {
 protected:
  EngineBinding binding_{kEngineLibraryPath, EmbeddedFile("engine/xldl.dll")};
  DownloadEngine engine_{binding_};
};

TEST_F(EngineBindingPaths, CarriedLibraryBindsItsFunctionsByName) {
  fake_engine::Install();
  EXPECT_EQ(binding_.Function("XL_Init"), fake_engine::AllExports().at("XL_Init"));
  EXPECT_EQ(engine_.Init(), 7);
  EXPECT_EQ(sim::LibraryLoads(kEngineLibraryPath), 1);
  EXPECT_EQ(sim::LibraryLoadsWhileHeld(kEngineLibraryPath), 1);  // the checked file is the loaded one
}

TEST_F(EngineBindingPaths, MissingLibraryFileIsACallThatReturnedZero) {
  fake_engine::Install();
  // ResetPc after Install removes both the library file and its registered exports, so the binding
  // finds nothing to load.
  sim::ResetPc();  // no C:\8888\xldl.dll at all
  EXPECT_EQ(binding_.Function("XL_Init"), nullptr);
  EXPECT_EQ(engine_.Init(), 0);
  EXPECT_EQ(engine_.CreateTask("http://a/b.gho", "b.gho", "D:\\dmrv"), 0);
  TaskInfoOutputs outputs;
  outputs.status_text = "kept";
  engine_.QueryTaskInfo(1, outputs);
  EXPECT_EQ(outputs.status_text, "kept");
  EXPECT_EQ(engine_.ParsePrivateUrl("pa://x"), "");
  EXPECT_TRUE(fake_engine::TheCalls().names.empty());
}

TEST_F(EngineBindingPaths, LibraryThatCannotBeLoadedIsACallThatReturnedZero) {
  sim::ResetPc();
  // The bytes match the carried copy but no exports are registered for the path, so the load
  // itself fails.
  sim::PutFile(kEngineLibraryPath, CarriedLibrary());  // the right bytes, but nothing loads
  EXPECT_EQ(engine_.Init(), 0);
}

TEST_F(EngineBindingPaths, MissingFunctionIsACallThatReturnedZero) {
  auto exports = fake_engine::AllExports();
  exports.erase("XL_Init");
  fake_engine::Install(exports);
  EXPECT_EQ(engine_.Init(), 0);
  // Only the erased export fails; UnInit still binds and reaches the fake, which returns 7 and is
  // the one call recorded.
  EXPECT_EQ(engine_.UnInit(), 7);
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{"XL_UnInit"});
}

TEST_F(EngineBindingPaths, LibraryOtherThanTheCarriedOneIsNeverLoaded) {
  fake_engine::Install();
  // Three contents are tried: empty, the carried bytes plus one byte, and the same length with a
  // changed first byte. Each must be refused before any load.
  for (const std::string& other : {std::string(), CarriedLibrary() + "x", "y" + CarriedLibrary().substr(1)}) {
    sim::PutFile(kEngineLibraryPath, other);
    EXPECT_EQ(engine_.Init(), 0) << other.size() << " bytes";
  }
  EXPECT_EQ(sim::LibraryLoads(kEngineLibraryPath), 0);
  EXPECT_TRUE(fake_engine::TheCalls().names.empty());
}

// The engine's files are written by a worker thread at start-up; a call made before the front
// library is in place must not keep the engine unbound for the rest of the run.
TEST_F(EngineBindingPaths, FailedBindingIsTriedAgainAtTheNextCall) {
  sim::ResetPc();
  // This first call fails with no file present; the call after Install must bind, so a failure is
  // not cached.
  EXPECT_EQ(engine_.Init(), 0);
  fake_engine::Install();
  EXPECT_EQ(engine_.Init(), 7);
}

TEST_F(EngineBindingPaths, LibraryIsLoadedOnceForAllFunctionsAndThreads) {
  fake_engine::Install();
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    // Eight threads look up three functions at once; afterwards the load count shows that one load
    // served every lookup.
    threads.emplace_back([this, i] {
      for (const char* name : {"XL_StopTask", "XL_StartTask", "XL_ForceStopTask"}) {
        EXPECT_EQ(binding_.Function(name), fake_engine::AllExports().at(name)) << i;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(sim::LibraryLoads(kEngineLibraryPath), 1);
}

TEST(ProgramEngineBinding, DefaultObjectCallsTheCarriedLibraryAtItsFixedPlace) {
  fake_engine::Install();
  // A default-constructed DownloadEngine binds kEngineLibraryPath itself, so the fake records the
  // handle it was passed.
  EXPECT_EQ(DownloadEngine().StartTask(3), 7);
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{3});
}

}  // namespace
