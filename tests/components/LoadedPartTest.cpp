/*
 * Checks that each dynamically loaded part of the build loads and creates its objects: sound,
 * archive, mail and printing. LoadPart caches each part, so a second request returns the same
 * pointer. A missing library and a file that is not a shared library are both reported through an
 * error string instead of crashing.
 */
#include "components/LoadedPart.h"
#include "deckimport/DeckArchive.h"
#include "draw/Printer.h"
#include "mail/MailSender.h"
#include "reading/SoundEngine.h"
#include "support/PartsFolder.h"
#include "support/TempApp.h"

#include <gtest/gtest.h>

TEST(LoadedPart, EachPartOfTheBuildLoadsOnceAndMakesItsObjects) {
  QString error;
  const auto* sound = LoadPart<SoundPart>(QStringLiteral("sound"), &error);
  ASSERT_NE(sound, nullptr) << error.toStdString();
  EXPECT_NE(sound->MakeEngine(), nullptr);
  // Asking again returns the same pointer, so the part is loaded once and then reused.
  EXPECT_EQ(LoadPart<SoundPart>(QStringLiteral("sound")), sound);

  const auto* archive = LoadPart<ArchivePart>(QStringLiteral("archive"), &error);
  ASSERT_NE(archive, nullptr) << error.toStdString();
  TempApp app;
  // Unpacking a file that does not exist fails with an error that names the file.
  const UnpackResult notAnArchive = archive->Unpack(app.file("missing.zip"), app.path(), {});
  EXPECT_FALSE(notAnArchive.ok);
  EXPECT_TRUE(notAnArchive.error.contains(QStringLiteral("missing.zip"))) << notAnArchive.error.toStdString();

  EXPECT_NE(LoadPart<SmtpPart>(QStringLiteral("smtp"), &error), nullptr) << error.toStdString();

  const std::unique_ptr<Printer> printer = MakePrinter(&error);
  ASSERT_NE(printer, nullptr) << error.toStdString();
  printer->SetPdfOutput(app.file("page.pdf"));
  EXPECT_TRUE(printer->IsPdf());
  EXPECT_EQ(printer->OutputFileName(), app.file("page.pdf"));
  // After SetPdfOutput the printer reports PDF output to that file, and its page range is (0, 0).
  EXPECT_EQ(printer->PageRange(), (QPair<int, int>(0, 0)));
}

TEST(LoadedPart, AMissingOrDamagedPartIsToldNotLoaded) {
  TempApp parts;
  parts.write("libkeswin_damaged.so", "not a shared library");
  // PartsFolder points part lookup at the temporary folder. That folder holds only a text file
  // named as the "damaged" part, and nothing for "absent".
  const PartsFolder folder(parts.path());
  struct Case {
    const char* name;
    const char* told;
  } const cases[] = {
      {"absent", "is not installed"},
      {"damaged", "could not be loaded"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(LoadPartInterface(QString::fromLatin1(c.name), &error), nullptr) << c.name;
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.told))) << error.toStdString();
  }
}
