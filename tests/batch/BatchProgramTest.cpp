// The program started as another program would start it, "keswin-tarot /cmd job.ini", with no
// display: on a copy of the built program folder, its files read back by independent readers.
#include "journal/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

namespace {

// The outcome of one run of the program. status is -1 when the process did not exit normally;
// errors holds everything it wrote to standard error.
struct Finished {
  int status = -1;
  QString errors;
};

// Each test gets its own temporary program folder, removed when the fixture is destroyed. Runs
// inside one test share that folder, so later runs see the files left by earlier ones.
class BatchProgramTest : public ::testing::Test {
 protected:
  // A failed assertion here stops the test before any program is started.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // Only these items are copied from the built program folder. No settings file is copied, so a
    // run starts without saved settings unless a test writes one.
    for (const char* item : {"Decks", "RIdara.db", "Tiles", "art", "sound", "CardKey.ini", "AstroKey.ini"}) {
      Copy(QStringLiteral(KESWIN_APP_DIR "/") + QString::fromLatin1(item), Path(QString::fromLatin1(item)));
    }
    // This folder receives TMPDIR in Headless, so temporary files of the program stay inside the
    // test folder.
    QDir().mkpath(Path(QStringLiteral("tmp")));
  }

  // Copies a folder recursively, entry by entry, or copies a single file. Hidden entries are
  // included; "." and ".." are skipped.
  static void Copy(const QString& from, const QString& to) {
    if (QFileInfo(from).isDir()) {
      QDir().mkpath(to);
      for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        Copy(from + u'/' + name, to + u'/' + name);
      }
    } else {
      QFile::copy(from, to);
    }
  }

  // Every file the tests touch is addressed relative to the temporary program folder.
  QString Path(const QString& relative) const { return folder.path() + u'/' + relative; }
  // WriteOnly truncates, so writing a file again replaces its earlier contents.
  void Write(const QString& relative, const QByteArray& bytes) const {
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A missing or unreadable file reads as an empty array, so comparisons on it fail rather than
  // stop the test.
  QByteArray Read(const QString& relative) const {
    QFile file(Path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The environment of a machine without a screen.
  QProcessEnvironment Headless() const {
    // Starting from the system environment keeps PATH and the like. Removing the three display
    // variables leaves Qt with no display platform. TAROT_APP_PATH points the program at the test
    // copy instead of the built folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("TAROT_APP_PATH"), folder.path());
    env.insert(QStringLiteral("TMPDIR"), Path(QStringLiteral("tmp")));
    // No print server: a test never prints on the machine's printers.
    env.insert(QStringLiteral("CUPS_SERVER"), Path(QStringLiteral("tmp/no-print-server")));
    return env;
  }
  // Starts the built program asynchronously; Wait or waitForStarted must follow.
  void Start(QProcess& program, const QStringList& arguments, const QProcessEnvironment& env) const {
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESWIN_PROGRAM), arguments);
  }
  // Waits at most 60 seconds and kills a hung program. After a kill or a crash the exit status is
  // not NormalExit, so status becomes -1, which matches none of the statuses the tests expect.
  static Finished Wait(QProcess& program) {
    if (!program.waitForFinished(60000)) program.kill();
    return Finished{program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                    QString::fromLocal8Bit(program.readAllStandardError())};
  }
  // Writes the command file under a relative name and passes that name after "/cmd". The process
  // keeps the test runner's working directory, so the file is found only because the name is
  // resolved in the program folder.
  Finished RunBatch(const QByteArray& commandFile, const QString& name = QStringLiteral("job.ini")) {
    Write(name, commandFile);
    QProcess program;
    Start(program, {QStringLiteral("/cmd"), name}, Headless());
    return Wait(program);
  }
  // The reader's verdict on a report and the outline it found.
  QString Check(const char* kind, const QString& file, int spread, const QString& name, const QString& question,
                const QString& categories, QJsonObject* found = nullptr) const {
    // Runs the Python checker on the report with the database, the spread and the expected header
    // fields. The checker's JSON on standard output fills found; a non-zero exit turns its
    // standard error into the returned verdict. An empty string means the report passed.
    QProcess reader;
    reader.start(QStringLiteral(KESWIN_BATCH_PYTHON),
                 {QStringLiteral(KESWIN_BATCH_TEST_DIR "/check_report.py"), QString::fromLatin1(kind), file,
                  Path(QStringLiteral("RIdara.db")), QString::number(spread), name, question, categories});
    if (!reader.waitForFinished(60000)) return QStringLiteral("the reader did not finish");
    if (found) *found = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    return reader.exitCode() == 0 ? QString() : QString::fromUtf8(reader.readAllStandardError());
  }
  // Trimming first drops the final newline, so the last element is the last message line and not
  // an empty string.
  static QString LastLine(const QString& text) { return text.trimmed().split(u'\n').last(); }

  // Created in the fixture's constructor; SetUp checks that it is valid before anything is copied
  // into it.
  QTemporaryDir folder;
};

}  // namespace

// Both external readers are needed, and the build leaves their paths empty when they were not
// found.
TEST_F(BatchProgramTest, RtfAndHtmlReportsShowTitleQuestionPositionsAndCategories) {
  if (QStringLiteral(KESWIN_BATCH_PYTHON).isEmpty() || QStringLiteral(KESWIN_UNRTF).isEmpty()) {
    GTEST_SKIP() << "unrtf and python3 are needed";
  }
  // The job carries no Output key; each run appends its own, so both reports come from the same
  // name, question, spread and categories.
  const QByteArray job = "[QZ Tarot]\r\nUser Name=Ann Example\r\nQuestion=Will the move go well?\r\n"
                         "Category=4,9\r\nSpread=1\r\n";
  // Output=1 writes temp/Tarot.rtf. Output=2 below writes temp/tarot.htm; note the different case
  // of the two names.
  Finished run = RunBatch(job + "Output=1\r\n");
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Check("rtf", Path(QStringLiteral("temp/Tarot.rtf")), 1, QStringLiteral("Ann Example"),
                  QStringLiteral("Will the move go well?"), QStringLiteral("4,9")),
            QString());

  run = RunBatch(job + "Output=2\r\n");
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  QJsonObject found;
  EXPECT_EQ(Check("html", Path(QStringLiteral("temp/tarot.htm")), 1, QStringLiteral("Ann Example"),
                  QStringLiteral("Will the move go well?"), QStringLiteral("4,9"), &found),
            QString());
  // Spread 1 has ten positions, so ten images are expected. No web address for pictures is set, so
  // each image is carried inside the page as a data URI.
  const QStringList images = found[QStringLiteral("images")].toVariant().toStringList();
  ASSERT_EQ(images.size(), 10);
  for (const QString& image : images) {
    EXPECT_TRUE(image.startsWith(QStringLiteral("data:image/"))) << image.toStdString();
  }
  // Without the closing credits.
  for (const char* file : {"temp/Tarot.rtf", "temp/tarot.htm"}) {
    // The credits text must be absent from both reports.
    EXPECT_FALSE(Read(QString::fromLatin1(file)).contains("Keswin Press")) << file;
  }
}

TEST_F(BatchProgramTest, ThePrintedReportGoesToAPdfFileWithTheBatchHeaderOnItsLayoutPage) {
  // Output=3 writes temp/Tarot.pdf instead of printing, so no printer is needed; only the
  // PDF-to-text reader must exist.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is needed";
  const Finished run = RunBatch("[QZ Tarot]\r\nUser Name=Ann Example\r\nQuestion=Will the move go well?\r\nOutput=3\r\n");
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  QProcess reader;
  // "-layout" keeps the text in page positions, and "-" sends the text to standard output. Pages
  // are then split on the form feed that separates them.
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path(QStringLiteral("temp/Tarot.pdf")),
                                             QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(60000));
  const QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
  // Page one is the layout page with the header and the labelled cards; page two carries the
  // position texts, each label ending in a colon.
  ASSERT_GE(pages.size(), 2);
  const QStringList lines = pages[0].split(u'\n', Qt::SkipEmptyParts);
  // The title, the spread with the date, then the question, each on a line of its own, above the
  // cards and their labels.
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Tarot Reading for Ann Example"));
  // The spread name starts the second line and the date follows it, so only the start of the line
  // is compared.
  EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("Celtic Cross"))) << lines[1].toStdString();
  EXPECT_EQ(lines[2].trimmed(), QStringLiteral("Will the move go well?"));
  for (const char* label : {"1 Covers You", "5 Beneath You", "10 Outcome"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(label))) << label;
  }
  EXPECT_TRUE(pages[1].contains(QStringLiteral("1 Covers You:")));
  // The finished PDF must be readable by other users, not only by its owner.
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("temp/Tarot.pdf"))).permissions().testFlag(QFileDevice::ReadOther));
}

// Identical seeds must give byte-identical reports, and a batch run must not rewrite the settings
// file.
TEST_F(BatchProgramTest, TheSameSeedGivesTheSameFilesAndTheSettingsStayAsTheyWere) {
  // Settings with values the program would write differently.
  const QByteArray settings = "; kept as it is\r\n[Tarot Deck]\r\nReversed Cards=7\r\nSounds=0\r\nLast Spread=2\r\n"
                              "[Table Top]\r\nBackground Style=1\r\nBackground File=Tiles/05.jpg\r\n";
  // The file holds a comment line and values in a form the program would write differently, so any
  // rewrite by a run would change its bytes.
  Write(QStringLiteral("Tarot.ini"), settings);
  // The job ends in "Seed=" so that each seed can be appended straight after it.
  const QByteArray job = "[QZ Tarot]\r\nUser Name=Ann\r\nShuffle Count=2\r\nSeed=";
  QByteArray files[3];
  // Two equal seeds and one different seed: runs 0 and 1 must match, and run 2 must differ.
  const char* seeds[] = {"77", "77", "78"};
  for (int i = 0; i < 3; ++i) {
    // Both outputs run with the same seed, and the two report files are then joined into one value
    // for comparison.
    for (const char* output : {"1", "2"}) {
      const Finished run = RunBatch(job + seeds[i] + "\r\nOutput=" + output + "\r\n");
      ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    }
    files[i] = Read(QStringLiteral("temp/Tarot.rtf")) + Read(QStringLiteral("temp/tarot.htm"));
  }
  EXPECT_EQ(files[0], files[1]);
  EXPECT_NE(files[0], files[2]);
  // Six runs later the settings file is unchanged byte for byte.
  EXPECT_EQ(Read(QStringLiteral("Tarot.ini")), settings);
}

// Each failure must give its own exit status and end standard error with one prefixed reason,
// written once.
TEST_F(BatchProgramTest, FailuresEndWithANonZeroStatusAndAReasonOnStandardError) {
  // Missing file gives status 2, an unstored spread gives 3, and printing with no printer gives 5.
  const struct {
    const char* commandFile;  // nullptr: no command file
    const char* name;
    int status;
    const char* reason;
  } cases[] = {
      {nullptr, "missing.ini", 2, "File Not Found: "},
      {"[QZ Tarot]\r\nSpread=4242\r\nOutput=1\r\n", "job.ini", 3, "Spread 4242 is not stored"},
      {"[QZ Tarot]\r\nOutput=0\r\n", "job.ini", 5, "No printer is installed"},
  };
  // The same folder serves every case, so the job.ini written for the spread case is replaced by
  // the one for the print case.
  for (const auto& c : cases) {
    QProcess program;
    // The missing.ini case writes nothing, so the named file does not exist.
    if (c.commandFile) Write(QString::fromLatin1(c.name), c.commandFile);
    Start(program, {QStringLiteral("/cmd"), QString::fromLatin1(c.name)}, Headless());
    const Finished run = Wait(program);
    EXPECT_EQ(run.status, c.status) << c.reason;
    // The reason must be on the last line, after any earlier output, and must start right after
    // the fixed prefix.
    EXPECT_TRUE(LastLine(run.errors).startsWith(QStringLiteral("keswin-tarot: Batch run failed: ") +
                                                QString::fromLatin1(c.reason)))
        << run.errors.toStdString();
    // Each message once.
    EXPECT_EQ(run.errors.count(QString::fromLatin1(c.reason)), 1) << run.errors.toStdString();
  }
  // None of the cases may leave a report behind; the spread case asked for Output=1 but stopped
  // before writing.
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("temp/Tarot.rtf"))));

  // A folder "temp" that cannot be made.
  Write(QStringLiteral("temp"), "a file where the folder should be");
  const Finished run = RunBatch("[QZ Tarot]\r\nOutput=2\r\n");
  EXPECT_EQ(run.status, 4);
  EXPECT_TRUE(LastLine(run.errors).contains(QStringLiteral("could not be created"))) << run.errors.toStdString();

  // Output 5 produces nothing and ends well.
  QFile::remove(Path(QStringLiteral("temp")));
  const Finished nothing = RunBatch("[QZ Tarot]\r\nOutput=5\r\n");
  EXPECT_EQ(nothing.status, 0) << nothing.errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("temp"))));

  // A normal start without a display says so instead of aborting.
  QProcess interactive;
  Start(interactive, {}, Headless());
  const Finished refused = Wait(interactive);
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.errors.contains(QStringLiteral("no display"))) << refused.errors.toStdString();
}

// Three batch runs at once, with an interactive copy running beside them, must all succeed and
// must each leave whole files.
TEST_F(BatchProgramTest, RunsAtTheSameTimeBesideEachOtherAndBesideTheInteractiveCopy) {
  // Each job's file alone first.
  const QByteArray jobs[] = {"[QZ Tarot]\r\nUser Name=First\r\nSeed=1\r\nOutput=1\r\n",
                             "[QZ Tarot]\r\nUser Name=Second\r\nSeed=2\r\nOutput=1\r\n",
                             "[QZ Tarot]\r\nUser Name=Third\r\nSeed=3\r\nOutput=2\r\n"};
  // The reference output of each job, recorded while it runs alone. Jobs 0 and 1 both write the
  // RTF report, and job 2 writes the HTML one.
  QByteArray alone[3];
  for (int i = 0; i < 3; ++i) {
    const Finished run = RunBatch(jobs[i], QStringLiteral("job%1.ini").arg(i));
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Each file is read right after its own run, before the next job can overwrite it.
    alone[i] = Read(i < 2 ? QStringLiteral("temp/Tarot.rtf") : QStringLiteral("temp/tarot.htm"));
  }

  // The interactive copy runs (off screen) and holds the single-instance lock.
  QProcessEnvironment screen = Headless();
  // The offscreen platform lets the interactive copy run without a display.
  screen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess interactive;
  Start(interactive, {}, screen);
  ASSERT_TRUE(interactive.waitForStarted(10000));

  // Several rounds raise the chance that the runs overlap.
  for (int round = 0; round < 3; ++round) {
    // Old reports are removed first, so a file left by an earlier round cannot pass the checks.
    QFile::remove(Path(QStringLiteral("temp/Tarot.rtf")));
    QFile::remove(Path(QStringLiteral("temp/tarot.htm")));
    QProcess runs[3];
    // All three runs start before any is waited on, so they run at the same time.
    for (int i = 0; i < 3; ++i) Start(runs[i], {QStringLiteral("/cmd"), QStringLiteral("job%1.ini").arg(i)}, Headless());
    for (int i = 0; i < 3; ++i) {
      const Finished run = Wait(runs[i]);
      EXPECT_EQ(run.status, 0) << i << run.errors.toStdString();
    }
    // Each file is whole: the one of whichever run finished last.
    const QByteArray rtf = Read(QStringLiteral("temp/Tarot.rtf"));
    // A report mixed from both RTF jobs, or cut short, would equal neither reference.
    EXPECT_TRUE(rtf == alone[0] || rtf == alone[1]) << round;
    EXPECT_EQ(Read(QStringLiteral("temp/tarot.htm")), alone[2]) << round;
  }
  // No work file is left behind.
  EXPECT_EQ(QDir(Path(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name).size(), 2);

  // The interactive copy is still the one running.
  EXPECT_EQ(interactive.state(), QProcess::Running);
  // The copy gets a polite stop first and is killed after 10 seconds.
  interactive.terminate();
  if (!interactive.waitForFinished(10000)) interactive.kill();
}

TEST_F(BatchProgramTest, HelpAndVersionPrintOnStandardOutputAndEndWell) {
  for (const char* argument : {"--help", "--version"}) {
    QProcess program;
    Start(program, {QString::fromLatin1(argument)}, Headless());
    const Finished run = Wait(program);
    EXPECT_EQ(run.status, 0) << argument;
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    // argument[2] is the first letter after "--", which tells "--help" from "--version". Help
    // starts with the usage line, and version starts with the program name and a space.
    EXPECT_TRUE(out.startsWith(QString::fromLatin1(argument[2] == 'h' ? "Usage: keswin-tarot" : "Keswin Tarot ")))
        << out.toStdString();
    // Nothing may reach standard error when the program only answers a question.
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
  }
}

TEST_F(BatchProgramTest, ACommandFileWithoutItsSectionEndsWithStatusTwoAndPrintsNothing) {
  // Output 0 would print: a file that is no command file must not run the defaults.
  const Finished run = RunBatch("just some text\nOutput=1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(LastLine(run.errors).contains(QStringLiteral("has no [QZ Tarot] section"))) << run.errors.toStdString();
  // The message names the command file by its full path in the program folder.
  EXPECT_TRUE(LastLine(run.errors).contains(Path(QStringLiteral("job.ini")))) << run.errors.toStdString();
  // "section" appears once, so the reason is not repeated on standard error.
  EXPECT_EQ(run.errors.count(QStringLiteral("section")), 1) << run.errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("temp/Tarot.rtf"))));
}

TEST_F(BatchProgramTest, KeepInJournalKeepsTheReadingWithTheFileNameQuestionAndTagBatch) {
  // Output=5 writes no report, so the journal is the only thing a run leaves behind.
  const QByteArray job = "[QZ Tarot]\r\nUser Name=Ann Example\r\nQuestion=Will the move go well?\r\nCategory=4,9\r\n"
                         "Spread=2\r\nSeed=5\r\nOutput=5\r\n";
  const QString journal = Path(QStringLiteral("Journal.db"));
  // Without the key, or with it off, nothing goes into the journal.
  for (const QByteArray& without : {job, job + "Keep In Journal=0\r\n"}) {
    const Finished run = RunBatch(without);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(journal));
  }

  const Finished run = RunBatch(job + "Keep In Journal=1\r\n");
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  // Keeping the entry must not produce any journal message on standard error.
  EXPECT_FALSE(run.errors.contains(QStringLiteral("journal"), Qt::CaseInsensitive)) << run.errors.toStdString();
  // A run without the key afterwards leaves the journal as it is.
  ASSERT_EQ(RunBatch(job).status, 0);

  JournalStore store;
  ASSERT_TRUE(store.Open(journal, false).ok);
  const std::vector<JournalEntry> entries = store.ReadAll();
  // Exactly one entry, from the single run that had the key on.
  ASSERT_EQ(entries.size(), 1U);
  const JournalEntry& entry = entries[0];
  EXPECT_EQ(entry.name, QStringLiteral("Ann Example"));
  EXPECT_EQ(entry.question, QStringLiteral("Will the move go well?"));
  EXPECT_EQ(entry.categories, QStringLiteral("4,9"));
  // The entry keeps the name, question and categories from the command file, and its only tag is
  // "batch".
  EXPECT_EQ(entry.tags, QStringList{"batch"});
  EXPECT_EQ(entry.spreadId, 2);
  // Spread 2 has three positions.
  ASSERT_EQ(entry.positions.size(), 3U);
  std::set<int> faces;
  // The sign of each card number is dropped so that only the face is compared. Three different
  // faces, all within 1 to 78, show a real deal with no card dealt twice.
  for (qint16 card : EntryCards(entry)) faces.insert(std::abs(card));
  EXPECT_EQ(faces.size(), 3U);
  EXPECT_GE(*faces.begin(), 1);
  EXPECT_LE(*faces.rbegin(), 78);
  // The time the entry was made must lie within ten minutes of now, both compared in UTC.
  EXPECT_LE(std::abs(QDateTime::currentDateTimeUtc().secsTo(entry.made)), 600);
  // A text search for a word of the question finds the entry.
  EXPECT_EQ(store.List({.text = QStringLiteral("move")}).size(), 1U);
}
