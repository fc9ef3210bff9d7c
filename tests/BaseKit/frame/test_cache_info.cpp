#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/frame/qenCacheInfo.h"
#include "BaseKit/frame/qenNugget.h"
#include "tests/support/LogCapture.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/Version.h"
#include "TempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

// What the test nuggets did, in order.
std::vector<std::string>& nuggetEvents() {
  static std::vector<std::string> events;
  return events;
}

// A data set that records its steps; `built` is its data, kept in the cache.
class qenTestNuggetBase : public qenNugget {
  IG_DECLARE_CLASS(qenTestNuggetBase, qenNugget)
 public:
  IG_FIELD(int32_t, built);
  static bool s_failInit;  // initFromNugget of qenTestNuggetB answers false

  virtual const char* tag() const = 0;
  std::string named(const char* step) const {
    std::string e = std::string(step) + " " + tag();
    if (*getParam()) e += std::string("(") + getParam() + ")";
    return e;
  }
  bool buildNuggetFromXML(igRegistry*) override {
    nuggetEvents().push_back(named("build"));
    _built = 1;
    return true;
  }
  bool initFromNugget(igRegistry*) override {
    nuggetEvents().push_back(named("init") + (_built ? "" : " unbuilt"));
    return !(s_failInit && std::string(tag()) == "B");
  }
  bool finalInit(igRegistry*) override {
    nuggetEvents().push_back(named("final"));
    return std::string(tag()) != "C";
  }
  void cleanup() override { nuggetEvents().push_back(named("cleanup")); }
};
bool qenTestNuggetBase::s_failInit = false;
IG_IMPLEMENT_CLASS(qenTestNuggetBase, BaseKitTests, IG_ABSTRACT)
void qenTestNuggetBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(built).def(0);
}

#define QEN_TEST_NUGGET(Name, Tag)                    \
  class Name : public qenTestNuggetBase {             \
    IG_DECLARE_CLASS(Name, qenTestNuggetBase)         \
   public:                                            \
    const char* tag() const override { return Tag; }  \
  };                                                  \
  IG_IMPLEMENT_CLASS(Name, BaseKitTests, IG_CONCRETE) \
  IG_NO_FIELDS(Name)
QEN_TEST_NUGGET(qenTestNuggetA, "A")
QEN_TEST_NUGGET(qenTestNuggetB, "B")
QEN_TEST_NUGGET(qenTestNuggetC, "C")
#undef QEN_TEST_NUGGET

class qenTestNuggetOptional : public qenTestNuggetBase {
  IG_DECLARE_CLASS(qenTestNuggetOptional, qenTestNuggetBase)
 public:
  const char* tag() const override { return "O"; }
  bool isOptional() override { return true; }
};
IG_IMPLEMENT_CLASS(qenTestNuggetOptional, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestNuggetOptional)

class qenTestNuggetBroken : public qenTestNuggetBase {
  IG_DECLARE_CLASS(qenTestNuggetBroken, qenTestNuggetBase)
 public:
  const char* tag() const override { return "X"; }
  bool buildNuggetFromXML(igRegistry* r) override {
    qenTestNuggetBase::buildNuggetFromXML(r);
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenTestNuggetBroken, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestNuggetBroken)

class qenTestFolderNugget : public qenDirectoryOfFilesNugget {
  IG_DECLARE_CLASS(qenTestFolderNugget, qenDirectoryOfFilesNugget)
 public:
  bool initFromNugget(igRegistry*) override { return true; }
  bool processFile(const char* fileName) override {
    nuggetEvents().push_back(std::string("file ") + fileName);
    return std::string(fileName) != "bad.xml";
  }
  const char* getFilePath() override { return getParam(); }
};
IG_IMPLEMENT_CLASS(qenTestFolderNugget, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestFolderNugget)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace cacheInfoTest {

using Events = std::vector<std::string>;

// Runs in a fresh game folder holding data\shared\nuggets, and puts the working directory and
// the game paths back afterwards.
class CacheInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    libBaseKit_arkRegister();
    _savedCwd = qplat::currentDirectory();
    _savedOutput = GetGameOutputPath();
    _savedRemote = GetRemoteGamePath();
    ASSERT_EQ(::chdir(_dir.path().c_str()), 0);
    InitGamePath(false, nullptr);
    std::filesystem::create_directories(_dir.file("data/shared/nuggets"));
    nuggetEvents().clear();
    qenTestNuggetBase::s_failInit = false;
    _registry = createInsensitiveRegistry();
  }
  void TearDown() override {
    qenTestNuggetBase::s_failInit = false;
    nuggetEvents().clear();
    ASSERT_EQ(::chdir(_savedCwd.c_str()), 0);
    InitGamePath(false, nullptr);
    SetOutputPath(_savedOutput.c_str());
    InitRemotePath(_savedRemote.c_str());
  }
  void listFile(const std::string& name, const std::string& text) { _dir.write("data/shared/nuggets/" + name, text); }
  std::string cachePath() const { return _dir.file("cache.igb"); }
  igSmartPointer<qenCacheInfo> start(StartupType type, const char* list, const char* force = "") {
    return qenCacheInfo::initialize(type, _registry, cachePath().c_str(), list, force);
  }

  TempDir _dir;
  std::string _savedCwd, _savedOutput, _savedRemote;
  igSmartPointer<igRegistry> _registry;
};

TEST_F(CacheInfoTest, ListWithFileEntriesAndParametersLoadsInOrder) {
  listFile("more.txt", "  qenTestNuggetB\n; a comment\n\nfile:deeper.txt\n");
  listFile("deeper.txt", "qenTestNuggetC(p q)\n");
  LogCapture log;
  igSmartPointer<qenCacheInfo> info = start(StartupXML, "qenTestNuggetA,FILE:more.txt, qenTestNuggetB(x(y))");
  ASSERT_TRUE(info) << LogCapture::dump();
  EXPECT_EQ(nuggetEvents(), (Events{"build A", "init A", "build B", "init B", "build C(p q)", "init C(p q)",
                                    "build B(x(y))", "init B(x(y))"}));
  ASSERT_EQ(info->_nuggets->getCount(), 4);
  EXPECT_STREQ(info->getName(), "cache");
  EXPECT_STREQ(info->_nuggets->get(3)->getParam(), "x(y)");
  EXPECT_TRUE(LogCapture::contains("Initializing nugget name qenTestNuggetA from buildAndInitFromXML()"));
  const Version& v = Version::current();
  EXPECT_EQ(info->_version[0], v.getMajor());
  EXPECT_EQ(info->_version[3], v.getBuild());

  nuggetEvents().clear();
  EXPECT_FALSE(info->finalInit(_registry));
  EXPECT_TRUE(LogCapture::contains("Failed to finalInit nugget name qenTestNuggetC"));
  EXPECT_EQ(nuggetEvents(), (Events{"final A", "final B", "final C(p q)", "final B(x(y))"}));
  nuggetEvents().clear();
  info->cleanup();
  EXPECT_EQ(nuggetEvents(), (Events{"cleanup B(x(y))", "cleanup C(p q)", "cleanup B", "cleanup A"}));
}

TEST_F(CacheInfoTest, FailuresAreLoggedAndTheWalkGoesOn) {
  listFile("self.txt", "qenTestNuggetC\nfile:self.txt\n");
  LogCapture log;
  igSmartPointer<qenCacheInfo> info =
      start(StartupXML,
            "qenTestNuggetA,qenTestNuggetB(x,NoSuchNugget,qenTestNuggetBase,igNamedObject,"
            "file:missing.txt,qenTestNuggetBroken,file:self.txt,qenTestNuggetB");
  EXPECT_FALSE(info);
  for (const char* line :
       {"Bogus nugget parameter, missing right paren: name qenTestNuggetB(x", "Bogus nugget name NoSuchNugget",
        "Bogus nugget name qenTestNuggetBase", "Bogus nugget name igNamedObject", "Bogus nugget file name missing.txt",
        "Failed to build nugget name qenTestNuggetBroken in buildAndInitFromXML", "Bogus nugget file name self.txt"})
    EXPECT_TRUE(LogCapture::contains(line)) << line << "\n" << LogCapture::dump();
  // Every good entry was still built; the failed start-up then cleaned up what it had.
  EXPECT_EQ(nuggetEvents(), (Events{"build A", "init A", "build X", "build C", "init C", "build B", "init B",
                                    "cleanup B", "cleanup C", "cleanup A"}));

  nuggetEvents().clear();
  EXPECT_TRUE(start(StartupXML, "file:missing.txt,qenTestNuggetA")) << "an unreadable list file fails nothing";
  EXPECT_TRUE(start(StartupXML, "")) << "an empty list loads nothing";
}

TEST_F(CacheInfoTest, OptionalNuggetsAreSkippedOnlyWhenStartingFromSources) {
  ASSERT_TRUE(start(StartupXML, "qenTestNuggetOptional,qenTestNuggetA"));
  EXPECT_EQ(nuggetEvents(), (Events{"build A", "init A"}));
  nuggetEvents().clear();
  igSmartPointer<qenCacheInfo> written = start(StartupWriteCache, "qenTestNuggetOptional,qenTestNuggetA");
  ASSERT_TRUE(written);
  EXPECT_EQ(nuggetEvents(), (Events{"build O", "init O", "build A", "init A"}));
  EXPECT_TRUE(std::filesystem::exists(cachePath()));
  nuggetEvents().clear();
  std::remove(cachePath().c_str());
  ASSERT_TRUE(start(StartupUseCache, "qenTestNuggetOptional"));
  EXPECT_EQ(nuggetEvents(), (Events{"build O", "init O"})) << "the fallback builds optional nuggets too";
}

TEST_F(CacheInfoTest, StartingFromTheCacheOnlyInitialisesAndRebuildsTheForcedOnes) {
  ASSERT_TRUE(start(StartupWriteCache, "qenTestNuggetA(p),qenTestNuggetB,qenTestNuggetC"));
  nuggetEvents().clear();
  LogCapture log;
  igSmartPointer<qenCacheInfo> info = start(StartupUseCache, "ignored", "");
  ASSERT_TRUE(info) << LogCapture::dump();
  EXPECT_EQ(nuggetEvents(), (Events{"init A(p)", "init B", "init C"}));
  EXPECT_TRUE(LogCapture::contains("Initializing nugget name qenTestNuggetB from initFromInfo()"));

  nuggetEvents().clear();
  info = start(StartupUseCacheNoFallback, "ignored", "qenTestNuggetA,qenTestNuggetb");
  ASSERT_TRUE(info);
  EXPECT_EQ(nuggetEvents(), (Events{"build A(p)", "init A(p)", "init B", "init C"}));
  nuggetEvents().clear();
  info->cleanup();  // the cached instances are the ones in the list
  EXPECT_EQ(nuggetEvents(), (Events{"cleanup C", "cleanup B", "cleanup A(p)"}));
}

TEST_F(CacheInfoTest, ACacheOfAnotherVersionOrClassFallsBackToSources) {
  ASSERT_TRUE(start(StartupWriteCache, "qenTestNuggetA"));
  igSmartPointer<igInfo> loaded = loadInfoFromFile(cachePath().c_str(), nullptr);
  auto* cache = qenCacheInfo::dynamicCast(loaded.get());
  ASSERT_NE(cache, nullptr);
  cache->_version[0] = 1;
  cache->_version[1] = 2;
  cache->_version[2] = 3;
  cache->_version[3] = static_cast<uint16_t>(Version::current().getBuild() + 1);
  ASSERT_TRUE(saveToIgb(cache, cachePath().c_str()));
  const std::string old = "Cache file has old version (1.2.3." + std::to_string(cache->_version[3]) + ")";

  nuggetEvents().clear();
  {
    LogCapture log;
    EXPECT_TRUE(start(StartupUseCache, "qenTestNuggetB"));
    EXPECT_TRUE(LogCapture::contains(old)) << LogCapture::dump();
    EXPECT_TRUE(LogCapture::contains("Failed to read cache file"));
    EXPECT_TRUE(LogCapture::contains("Falling back to XML"));
    EXPECT_EQ(nuggetEvents(), (Events{"build B", "init B"}));
  }
  nuggetEvents().clear();
  {
    LogCapture log;
    EXPECT_FALSE(start(StartupUseCacheNoFallback, "qenTestNuggetB"));
    EXPECT_TRUE(LogCapture::contains(old));
    EXPECT_FALSE(LogCapture::contains("Falling back to XML"));
    EXPECT_TRUE(nuggetEvents().empty());
  }
  // An archive holding another kind of info is no cache either.
  igSmartPointer<igInfo> other = igInfo::_instantiateRef();
  ASSERT_TRUE(saveToIgb(other, cachePath().c_str()));
  LogCapture log;
  EXPECT_TRUE(start(StartupUseCache, "qenTestNuggetB"));
  EXPECT_TRUE(LogCapture::contains("Failed to read cache file"));
  EXPECT_FALSE(LogCapture::contains(old));
}

TEST_F(CacheInfoTest, ACacheWhoseNuggetsFailGivesNothingAndOtherTypesGiveNothing) {
  ASSERT_TRUE(start(StartupWriteCache, "qenTestNuggetA,qenTestNuggetB"));
  qenTestNuggetBase::s_failInit = true;
  nuggetEvents().clear();
  LogCapture log;
  EXPECT_FALSE(start(StartupUseCache, "qenTestNuggetA"));
  EXPECT_TRUE(LogCapture::contains("Failed to init nugget name qenTestNuggetB"));
  EXPECT_EQ(nuggetEvents(), (Events{"init A", "init B", "cleanup B", "cleanup A"}));
  EXPECT_FALSE(start(StartupBuildHelp, "qenTestNuggetA"));
  EXPECT_FALSE(start(StartupBuildHalvexLoc, "qenTestNuggetA"));

  LogCapture failing;
  EXPECT_FALSE(
      qenCacheInfo::initialize(StartupWriteCache, _registry, _dir.file("no/dir/c.igb").c_str(), "qenTestNuggetA", ""));
  EXPECT_TRUE(LogCapture::contains("Failed to write cache file " + _dir.file("no/dir/c.igb")));
  EXPECT_FALSE(start(StartupWriteCache, "qenTestNuggetBroken"));
  EXPECT_TRUE(LogCapture::contains("Failed to build from XML."));
}

TEST_F(CacheInfoTest, FolderNuggetsProcessEveryFile) {
  std::filesystem::create_directories(_dir.file("sets"));
  _dir.write("sets/a.xml", "");
  _dir.write("sets/bad.xml", "");
  _dir.write("sets/c.xml", "");
  LogCapture log;
  EXPECT_FALSE(start(StartupXML, "qenTestFolderNugget(sets)"));
  EXPECT_EQ(nuggetEvents(), (Events{"file a.xml", "file bad.xml", "file c.xml"}));
  EXPECT_FALSE(start(StartupXML, "qenTestFolderNugget(nowhere)"));
  EXPECT_TRUE(LogCapture::contains("Unable to load any nugget files from from nowhere"));
}

TEST_F(CacheInfoTest, InstanceValuesAndNamedFloats) {
  const std::string ini =
      _dir.write("corsa.ini",
                 "[ServerInstance]\nflag = true\ncount = 12\nratio = 0.5\nlabel = east\nbig = 9000000000\n"
                 "[Speeds]\nSloop = 1.5\nbrig = 0.75\nbroken = fast\n");
  igSmartPointer<igRegistry> reg = readRegistryWithLocal(ini.c_str());
  ASSERT_TRUE(reg);
  EXPECT_TRUE(qenNugget::getInstanceBool(reg, "flag", false));
  EXPECT_EQ(qenNugget::getInstanceInt(reg, "count", 0), 12);
  EXPECT_EQ(qenNugget::getInstanceFloat(reg, "ratio", 0.0f), 0.5f);
  EXPECT_STREQ(qenNugget::getInstanceString(reg, "label", "").c_str(), "east");
  EXPECT_EQ(qenNugget::getInstanceLong(reg, "big", 0), 9000000000LL);
  EXPECT_EQ(qenNugget::getInstanceLong(reg, "none", -5), -5);
  EXPECT_EQ(qenNugget::getInstanceInt(_registry, "count", 3), 3) << "no section: the default";

  igSmartPointer<qenNamedFloatList> speeds = qenNamedFloatList::_instantiateRef();
  LogCapture log;
  EXPECT_FALSE(speeds->readFromRegistry(reg, reg->findSection("Speeds")));
  EXPECT_TRUE(LogCapture::contains("qenNamedFloatList could not read float for name broken"));
  EXPECT_EQ(speeds->getCount(), 2);
  EXPECT_EQ(speeds->findByName("SLOOP"), 1.5f);
  EXPECT_EQ(speeds->findByName("Brig"), 0.75f);
  EXPECT_EQ(speeds->findByName("galleon"), 0.0f);
}

}  // namespace cacheInfoTest
