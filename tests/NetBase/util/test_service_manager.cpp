#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "NetBase/util/ServiceManager.h"
#include "platform/os/MessageBox.h"

namespace serviceManagerTest {

using Zez::Qen::ServiceManager;

std::vector<std::string> g_serviceBoxes;
int recordServiceBox(std::string_view text, std::string_view title, uint32_t) {
  g_serviceBoxes.push_back(std::string(title) + ": " + std::string(text));
  return qplat::kIDOK;
}

int run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return ServiceManager::serviceMaintenance(static_cast<int>(args.size()), argv.data(), "VexilSvc", "Vexil");
}

class ServiceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_serviceBoxes.clear();
    qplat::setMessageBoxHook(recordServiceBox);
  }
  void TearDown() override { qplat::setMessageBoxHook(nullptr); }
};

TEST_F(ServiceManagerTest, OptionsDecideBetweenRunningInstallingAndRemoving) {
  const std::string unsupported = "Error: Service entries are not supported on this platform.";
  const std::string conflict = "Error: -install and -remove were both specified.  Please specify only one.";
  const struct {
    std::vector<std::string> args;
    int result;
    std::vector<std::string> boxes;
  } cases[] = {
      {{"server"}, 0, {}},
      {{"server", "-port", "7000"}, 0, {}},
      {{"server", "-INSTALL"}, ServiceManager::kErrorNotSupported, {unsupported}},
      {{"server", "-install", "-username", "svc", "-password", "pw"},
       ServiceManager::kErrorNotSupported,
       {unsupported}},
      {{"server", "-Remove"}, ServiceManager::kErrorNotSupported, {unsupported}},
      {{"server", "-install", "-remove"}, 2, {conflict}},
      {{"server", "-username"}, 0, {"Error: No username was specified"}},
      {{"server", "-install", "-password"},
       ServiceManager::kErrorNotSupported,
       {"Error: No password was specified", unsupported}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    g_serviceBoxes.clear();
    EXPECT_EQ(run(c.args), c.result);
    EXPECT_EQ(g_serviceBoxes, c.boxes);
  }
}

TEST_F(ServiceManagerTest, QuestionMarkPrintsTheUsageAtOnce) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run({"server", "-?", "-install", "-remove"}), 2);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "\nService Manager Options:\n\n"
            " -remove    Remove this program's service entry\n\n"
            " -install   Install this program as a service\n"
            "    -username <name>      The account that this service will run as\n"
            "       If no username is specified, the service will run as LocalSystem\n"
            "    -password <password>  The password for the given account\n\n"
            "If no options are specified, the program will run normally\n");
  EXPECT_TRUE(g_serviceBoxes.empty());
}

struct EntryRecord {
  uint32_t argc = 0;
  std::string name;
  bool initialised = false, runningAtStart = false, runningAfterStop = true, usingService = false;
} g_entry;

void serviceMain(uint32_t argc, char** argv) {
  g_entry.argc = argc;
  g_entry.name = argv[0];
  g_entry.usingService = ServiceManager::isUsingService();
  g_entry.initialised = ServiceManager::initService();
  g_entry.runningAtStart = ServiceManager::isServiceRunning();
  std::raise(SIGTERM);  // the stop request only flips the state
  g_entry.runningAfterStop = ServiceManager::isServiceRunning();
  ServiceManager::endService(0);
}

TEST_F(ServiceManagerTest, AServiceRunsInTheForegroundUntilAStopRequest) {
  EXPECT_EQ(ServiceManager::configureService(serviceMain, "VexilSvc"), 0);
  EXPECT_EQ(g_entry.argc, 1u);
  EXPECT_EQ(g_entry.name, "VexilSvc");
  EXPECT_TRUE(g_entry.usingService);
  EXPECT_TRUE(g_entry.initialised);
  EXPECT_TRUE(g_entry.runningAtStart);
  EXPECT_FALSE(g_entry.runningAfterStop);
  EXPECT_FALSE(ServiceManager::isServiceRunning());
}

}  // namespace serviceManagerTest
