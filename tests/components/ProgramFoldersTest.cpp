/*
 * Checks where the program keeps its files. InAppPath keeps everything under its own program
 * folder. ForUser follows the XDG variables, falling back to folders under HOME, and takes the
 * documents folder from user-dirs.dirs. ForThisRun picks between the two by whether the program
 * folder can be written. PrepareUserDatabase copies the shipped database once into the user's data
 * folder and switches databaseFolder to the copy. The UserFolders fixture gives each test a fresh
 * HOME, clears the XDG and app-path variables, and restores them afterwards.
 */
#include "components/ProgramFolders.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <optional>

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class Environment {
 public:
  // Puts back each remembered variable, restoring its old value or unsetting it when it was not
  // set before.
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) qputenv(name.c_str(), *value);
      else qunsetenv(name.c_str());
    }
  }
  // The old value is remembered before the change, so the destructor can restore it.
  void Set(const char* name, const QString& value) {
    Remember(name);
    qputenv(name, value.toUtf8());
  }
  void Unset(const char* name) {
    Remember(name);
    qunsetenv(name);
  }

 private:
  void Remember(const char* name) {
    // Only the first change of a variable is remembered, so repeated Set calls still restore the
    // value from before the test.
    if (saved_.count(name)) return;
    saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
  }
  // The key is the variable name. nullopt means the variable was unset before the test.
  std::map<std::string, std::optional<QByteArray>> saved_;
};

// A folder this process cannot create files in. Root ignores permission bits, so it gets a
// folder of the kernel's that takes no files.
QString ReadOnlyFolder(const TempApp& app) {
  if (geteuid() == 0) return QStringLiteral("/proc");
  const QString folder = app.file(QStringLiteral("locked"));
  QDir().mkpath(folder);
  // Read and search rights for the owner only, with no write right, so no file can be created
  // inside.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  return folder;
}

class UserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // HOME points at a fresh temporary folder, so every fallback path lands inside it.
    env.Set("HOME", home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
      env.Unset(name);
    env.Unset("TAROT_APP_PATH");
    // The shipped folder holds a database whose known content shows later which copy is being
    // read.
    shipped.write(QStringLiteral("RIdara.db"), "shipped");
  }
  QString Home(const QString& relative) const { return home.file(relative); }

  Environment env;
  TempApp home;
  TempApp shipped;
};

}  // namespace

// With a program folder of its own, settings, readings, output, temporary files, the mail log and
// relative command files all resolve inside the program folder.
TEST(ProgramFolders, AProgramFolderOfItsOwnKeepsEverythingInside) {
  const ProgramFolders folders = ProgramFolders::InAppPath(QStringLiteral("/opt/tarot"));
  EXPECT_FALSE(folders.userFolders);
  EXPECT_EQ(folders.appPath, QStringLiteral("/opt/tarot"));
  EXPECT_EQ(folders.settingsFile, QStringLiteral("/opt/tarot/Tarot.ini"));
  EXPECT_EQ(folders.databaseFolder, QStringLiteral("/opt/tarot"));
  EXPECT_EQ(folders.userDatabaseFolder, QStringLiteral("/opt/tarot"));
  EXPECT_EQ(folders.readings, QStringLiteral("/opt/tarot/Readings"));
  EXPECT_EQ(folders.output, QStringLiteral("/opt/tarot/Output"));
  EXPECT_EQ(folders.TempFile(QStringLiteral("Tarot.rtf")), QStringLiteral("/opt/tarot/temp/Tarot.rtf"));
  EXPECT_EQ(folders.mailLog, QStringLiteral("/opt/tarot"));
  EXPECT_EQ(folders.CommandFile(QStringLiteral("job.ini")), QStringLiteral("/opt/tarot/job.ini"));
}

TEST_F(UserFolders, FollowTheXdgVariables) {
  env.Set("XDG_CONFIG_HOME", Home(QStringLiteral("cfg")));
  env.Set("XDG_DATA_HOME", Home(QStringLiteral("data")));
  env.Set("XDG_STATE_HOME", Home(QStringLiteral("state")));
  env.Set("XDG_RUNTIME_DIR", Home(QStringLiteral("run")));
  // The runtime folder is created first, which suggests it is used for temporary files only when
  // it already exists.
  QDir().mkpath(Home(QStringLiteral("run")));
  // $HOME in user-dirs.dirs is expanded, so readings and output go under ~/Papers/Keswin Tarot.
  home.write(QStringLiteral("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");

  const ProgramFolders folders = ProgramFolders::ForUser(shipped.path());
  EXPECT_TRUE(folders.userFolders);
  EXPECT_EQ(folders.appPath, shipped.path());
  EXPECT_EQ(folders.settingsFile, Home(QStringLiteral("cfg/keswin-tarot/Tarot.ini")));
  EXPECT_EQ(folders.userDatabaseFolder, Home(QStringLiteral("data/keswin-tarot")));
  EXPECT_EQ(folders.mailLog, Home(QStringLiteral("state/keswin-tarot")));
  EXPECT_EQ(folders.readings, Home(QStringLiteral("Papers/Keswin Tarot/Readings")));
  EXPECT_EQ(folders.output, Home(QStringLiteral("Papers/Keswin Tarot/Output")));
  EXPECT_EQ(folders.temp, Home(QStringLiteral("run/keswin-tarot")));
}

TEST_F(UserFolders, WithoutTheVariablesFallBackUnderHome) {
  // A relative XDG_CONFIG_HOME is ignored, so settings fall back to ~/.config.
  env.Set("XDG_CONFIG_HOME", QStringLiteral("relative/is/ignored"));
  const ProgramFolders folders = ProgramFolders::ForUser(shipped.path());
  EXPECT_EQ(folders.settingsFile, Home(QStringLiteral(".config/keswin-tarot/Tarot.ini")));
  EXPECT_EQ(folders.userDatabaseFolder, Home(QStringLiteral(".local/share/keswin-tarot")));
  EXPECT_EQ(folders.mailLog, Home(QStringLiteral(".local/state/keswin-tarot")));
  EXPECT_EQ(folders.readings, Home(QStringLiteral("Documents/Keswin Tarot/Readings")));
  // No runtime folder: temporary files go to the cache.
  EXPECT_EQ(folders.temp, Home(QStringLiteral(".cache/keswin-tarot/temp")));
}

TEST_F(UserFolders, TheDatabaseIsCopiedOnceAndReadFromTheCopyAfterwards) {
  ProgramFolders folders = ProgramFolders::ForUser(shipped.path());
  // Before preparation, the database is still read from the shipped folder.
  EXPECT_EQ(folders.databaseFolder, shipped.path());  // nothing copied until spreads are changed

  // An empty returned string means success, and databaseFolder then points at the user's copy.
  EXPECT_EQ(PrepareUserDatabase(folders), QString());
  const QString copy = Home(QStringLiteral(".local/share/keswin-tarot/RIdara.db"));
  EXPECT_EQ(folders.databaseFolder, Home(QStringLiteral(".local/share/keswin-tarot")));
  QFile file(copy);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("shipped"));
  file.close();

  // The user's changes survive the next start and a second preparation.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("changed");
  file.close();
  // On a new run, an existing copy is used straight away, and preparing again does not copy over
  // it.
  ProgramFolders next = ProgramFolders::ForUser(shipped.path());
  EXPECT_EQ(next.databaseFolder, next.userDatabaseFolder);
  EXPECT_EQ(PrepareUserDatabase(next), QString());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("changed"));
}

TEST_F(UserFolders, ACopyThatCannotBeMadeIsReportedAndTheShippedFileStaysInUse) {
  // A file stands where the data folder should be, so the folder cannot be created.
  home.write(QStringLiteral(".local/share/keswin-tarot"), "a file where the folder should be");
  ProgramFolders folders = ProgramFolders::ForUser(shipped.path());
  const QString failure = PrepareUserDatabase(folders);
  // The failure message names the folder, and databaseFolder stays on the shipped database.
  EXPECT_TRUE(failure.contains(Home(QStringLiteral(".local/share/keswin-tarot")))) << failure.toStdString();
  EXPECT_EQ(folders.databaseFolder, shipped.path());

  // A program folder of its own never copies.
  ProgramFolders own = ProgramFolders::InAppPath(shipped.path());
  // For a program folder of its own, preparation succeeds without copying anything.
  EXPECT_EQ(PrepareUserDatabase(own), QString());
  EXPECT_EQ(own.databaseFolder, shipped.path());
}

TEST_F(UserFolders, AWritableProgramFolderIsKeptAndAReadOnlyOneSendsFilesHome) {
  TempApp portable;
  // The trailing slash checks that the value is normalised, since settingsFile is expected without
  // a double slash.
  env.Set("TAROT_APP_PATH", portable.path() + u'/');
  EXPECT_TRUE(IsWritableFolder(portable.path()));
  const ProgramFolders kept = ProgramFolders::ForThisRun();
  EXPECT_FALSE(kept.userFolders);
  EXPECT_EQ(kept.settingsFile, portable.file(QStringLiteral("Tarot.ini")));
  // IsWritableFolder and ForThisRun must not leave any probe file behind in the program folder.
  EXPECT_TRUE(QDir(portable.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "the write test leaves nothing behind";

  const QString readOnly = ReadOnlyFolder(portable);
  EXPECT_FALSE(IsWritableFolder(readOnly));
  env.Set("TAROT_APP_PATH", readOnly);
  // A read-only program folder moves settings and data to the user's folders, while appPath stays
  // the read-only folder.
  const ProgramFolders moved = ProgramFolders::ForThisRun();
  EXPECT_TRUE(moved.userFolders);
  EXPECT_EQ(moved.appPath, readOnly);
  EXPECT_EQ(moved.settingsFile, Home(QStringLiteral(".config/keswin-tarot/Tarot.ini")));
  // A relative command file is then taken from the current folder, not the shared one.
  EXPECT_EQ(moved.CommandFile(QStringLiteral("job.ini")), QDir::current().absoluteFilePath(QStringLiteral("job.ini")));
  // An absolute command file path is kept unchanged.
  EXPECT_EQ(moved.CommandFile(QStringLiteral("/tmp/job.ini")), QStringLiteral("/tmp/job.ini"));
}
