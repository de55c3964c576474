/*
 * Writes an imported deck into the user's decks. The constructor turns the mapping into one Job
 * per card. Start makes a staging folder inside the decks folder and runs WriteCardPictures for
 * every job on the global thread pool. Finish waits, stops at the first error, adds CardNms.Txt
 * and deck.toml, renames the staging folder to the deck's name and adds the deck to the user's
 * list. Start must come before Finish (Run does both), and staging_ holds the folder until the
 * rename; RemoveStaging deletes it on cancelling, failure or destruction.
 */
#include "deckimport/DeckWriter.h"

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"
#include "components/Pictures.h"
#include "deckimport/UserDecks.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPromise>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>

namespace {

// Indexed by card - 1, so card 2 gets "I" and card 22 "XXI"; entry 0 goes unused because card 1 is
// written with "0".
const char* const kRomans[22] = {"",     "I",   "II",   "III", "IV",  "V",    "VI",    "VII",  "VIII", "IX",  "X",
                                 "XI",   "XII", "XIII", "XIV", "XV",  "XVI",  "XVII",  "XVIII", "XIX", "XX", "XXI"};

QString Field(QString text) {
  // A field runs verbatim between quotes, so a quote inside becomes a typographic one.
  text.replace(u'"', QChar(0x201D));
  return u'"' + (FitsCp1252(text) ? text : PathToCp1252Value(text)) + u'"';
}

// Keeps the aspect ratio and never returns less than 1 x 1: a 1000 x 2000 picture in a 186 x 325
// box gives 162 x 325.
QSize Fit(QSize picture, QSize box) { return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)); }

// JPEG has no transparency: a picture with it lies on white.
QImage Opaque(const QImage& picture, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Callers pass sizes from Fit, which already keep the ratio, so stretching here does not
  // distort.
  if (picture.size() == size) {
    painter.drawImage(0, 0, picture);
  } else {
    painter.drawImage(QRect(QPoint(0, 0), size),
                      picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return out;
}

// The back the program draws for a deck that brings none.
QImage PlainBack(QSize size) {
  QImage back(size, QImage::Format_RGB32);
  back.fill(QColor(0x23, 0x2c, 0x55));
  QPainter painter(&back);
  painter.setRenderHint(QPainter::Antialiasing);
  const double inset = size.width() / 12.0;
  painter.setPen(QPen(QColor(0xc9, 0xa8, 0x4c), std::max(1.0, size.width() / 60.0)));
  painter.drawRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset));
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const double r = size.width() / 4.0;
  painter.setBrush(QColor(0xc9, 0xa8, 0x4c, 90));
  painter.drawPolygon(QPolygonF({c + QPointF(0, -r * 1.6), c + QPointF(r, 0), c + QPointF(0, r * 1.6), c + QPointF(-r, 0)}));
  return back;
}

bool Save(const QImage& picture, const QString& path) { return picture.save(path, "JPG", 90); }

QString SavePictures(int card, const QString& folder, const QImage& sharp, QSize large, QSize small, bool writeSharp) {
  const QDir dir(folder);
  const QImage largePicture = Opaque(sharp, large);
  // If the large picture is at least as wide as the sharp one, the small one is scaled from the
  // sharp one, otherwise from the large one.
  const QImage smallPicture = Opaque(largePicture.width() >= sharp.width() ? sharp : largePicture, small);
  // Stops at the first failed save; the message contains "cannot be written", the text Finish uses
  // to report NotWritten rather than BadInput.
  if (!Save(largePicture, dir.filePath(Card_Flnm(card, 1))) || !Save(smallPicture, dir.filePath(Card_Flnm(card, 0))) ||
      (writeSharp && !Save(Opaque(sharp, sharp.size()), dir.filePath(SharpPictureName(card))))) {
    return QStringLiteral("The pictures of %1 cannot be written to %2.").arg(Card_Name(StandardCardNames(), card), folder);
  }
  return {};
}

QSize SharpBox(const DeckPictureSizes& sizes) {
  QSize box = sizes.large * sizes.sharpFactor;
  // The defaults give 558 x 975; a large size of 400 x 700 gives 1200 x 2100, which is too tall
  // and becomes 1142 x 2000.
  if (box.height() > sizes.maxSharpHeight) box = box.scaled(QSize(box.width(), sizes.maxSharpHeight), Qt::KeepAspectRatio);
  return box;
}

// Each card's pictures on the global thread pool; the future holds one result per card, in order,
// and counts finished cards as its progress. A cancelled future skips the cards not yet begun.
QFuture<QString> WriteOnThreadPool(const std::vector<DeckWriter::Job>& jobs) {
  struct Shared {
    QPromise<QString> promise;
    std::atomic<int> finished{0};
  };
  // Each task holds a copy of the pointer, so the promise lives until the last task ends, after
  // this function has returned.
  const auto shared = std::make_shared<Shared>();
  QFuture<QString> future = shared->promise.future();
  const int total = static_cast<int>(jobs.size());
  shared->promise.start();
  shared->promise.setProgressRange(0, total);
  // With no jobs no task would ever call finish, so the future is finished here.
  if (total == 0) shared->promise.finish();
  for (int index = 0; index < total; ++index) {
    QThreadPool::globalInstance()->start([shared, job = jobs[static_cast<size_t>(index)], index, total] {
      // Each result goes in at its card's index, so results stay in card order whatever order the
      // tasks end in. A cancelled task adds nothing but still counts, so the future still
      // finishes.
      if (!shared->promise.isCanceled()) shared->promise.addResult(WriteCardPictures(job), index);
      const int finished = ++shared->finished;
      shared->promise.setProgressValue(finished);
      if (finished == total) shared->promise.finish();
    });
  }
  return future;
}

}  // namespace

QString SharpPictureName(int card) {
  return Card_Flnm(card, kSharpPicture);
}

QString CardNameFileText(const DeckDescription& deck) {
  const CardNameTables standard = StandardCardNames();
  QString text;
  for (int card = 1; card <= 22; ++card) {
    // The standard name without its numeral, Strength and Justice exchanged where the deck does.
    int named = card;
    // Cards 9 and 12 (keys 08 and 11) take each other's standard name when the deck swaps them;
    // the deck's own name, where it has one, still wins.
    if (deck.strengthJusticeSwapped && (card == 9 || card == 12)) named = card == 9 ? 12 : 9;
    QString name = standard.MajorNames[static_cast<size_t>(named)];
    if (named > 1) name = name.left(name.lastIndexOf(u' '));
    if (auto own = deck.majorNames.find(card); own != deck.majorNames.end()) name = own->second;
    // The first card is written as its name and the numeral "0", every other card as its Roman
    // numeral and then its name, each line ending in CR LF.
    if (card == 1) {
      text += Field(name) + QStringLiteral(",\"0\"\r\n");
    } else {
      text += Field(QString::fromLatin1(kRomans[card - 1])) + u',' + Field(name) + QStringLiteral("\r\n");
    }
  }
  QStringList suits;
  for (int s = 1; s <= 4; ++s) suits << Field(deck.suitNames[s].isEmpty() ? standard.SuitNames[static_cast<size_t>(s)] : deck.suitNames[s]);
  text += suits.join(u',') + QStringLiteral("\r\n");
  for (int rank = 1; rank <= 14; ++rank) {
    // The rank word comes from that rank's name in the first suit, with the suit name and its
    // space chopped off; a renamed court gets " of" added to match.
    QString word = standard.SuitCardNames[static_cast<size_t>(rank)][1];
    word.chop(standard.SuitNames[1].size() + 1);  // "Ace of"
    if (rank >= 11 && !deck.courtNames[rank - 10].isEmpty()) word = deck.courtNames[rank - 10] + QStringLiteral(" of");
    text += Field(word) + QStringLiteral("\r\n");
  }
  // Says how the deck numbers Strength and Justice, whatever its ninth card is called.
  text += deck.strengthJusticeSwapped ? QStringLiteral("\"Strength\",\"11\"\r\n") : QStringLiteral("\"Justice\",\"11\"\r\n");
  return text;
}

QString WriteCardPictures(const DeckWriter::Job& job) {
  const DeckPictureSizes& sizes = job.sizes;
  const QString shown = QFileInfo(job.source).fileName();
  // A job without a source draws the plain back at the sharp size but writes only the large and
  // small pictures.
  if (job.source.isEmpty()) {
    const QImage back = PlainBack(SharpBox(sizes));
    return SavePictures(job.card, job.target, back, Fit(back.size(), sizes.large), Fit(back.size(), sizes.small), false);
  }
  if (job.scalable) {
    // Drawn by Qt's SVG picture reader, so Qt SVG is loaded only when a deck of SVG cards is imported.
    QImageReader reader(job.source, "svg");
    QSize natural = reader.size();
    // When the SVG reader gives no size, the large size stands in, so the drawing is still fitted
    // to the sharp box; SVG cards always get a sharp picture.
    if (natural.isEmpty()) natural = sizes.large;
    const QSize sharpSize = Fit(natural, SharpBox(sizes));
    reader.setScaledSize(sharpSize);
    const QImage drawn = reader.read();
    if (drawn.isNull()) return QStringLiteral("%1 is not a readable SVG picture.").arg(shown);
    QImage sharp(sharpSize, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::white);
    QPainter painter(&sharp);
    painter.drawImage(QRect(QPoint(0, 0), sharpSize), drawn);
    painter.end();
    return SavePictures(job.card, job.target, sharp, Fit(sharpSize, sizes.large), Fit(sharpSize, sizes.small), true);
  }
  QImageReader reader(job.source);
  const QSize claimed = reader.size();
  // The size the file claims is checked before decoding, multiplied in 64 bits so it cannot
  // overflow.
  if (claimed.isValid() && qint64{claimed.width()} * claimed.height() > kMaxPicturePixels) {
    return QStringLiteral("%1 claims %2 x %3 pixels, more than the %4 a picture may have.")
        .arg(shown)
        .arg(claimed.width())
        .arg(claimed.height())
        .arg(kMaxPicturePixels);
  }
  // Large scans are decoded straight at the sharp size, which JPEG does much faster.
  const QSize box = SharpBox(sizes);
  if (claimed.isValid() && (claimed.width() > box.width() || claimed.height() > box.height()))
    reader.setScaledSize(Fit(claimed, box));
  QImage picture = reader.read();
  if (picture.isNull()) return QStringLiteral("%1 is damaged or not a picture: %2").arg(shown, reader.errorString());
  if (picture.width() > box.width() || picture.height() > box.height())
    picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QSize large = Fit(picture.size(), sizes.large);
  // The sharp picture is written only when it is taller than the large one: a 1200 x 2100 scan at
  // the default sizes decodes at 557 x 975 with a large picture of 185 x 325, so the sharp one is
  // kept.
  return SavePictures(job.card, job.target, picture, large, Fit(picture.size(), sizes.small), picture.height() > large.height());
}

DeckWriter::DeckWriter(DeckSource source, const DeckMapping& mapping, DeckDescription description, QString name,
                       QString decksFolder, DeckPictureSizes sizes)
    : source_(std::move(source)), description_(std::move(description)), name_(std::move(name)), decksFolder_(std::move(decksFolder)) {
  const QDir root(source_.root);
  // One job per card: a negative Chosen index gives an empty source, so the card gets the plain
  // back. Start fills in the target.
  for (int card = 0; card < DeckMapping::kCards; ++card) {
    const int picture = mapping.Chosen(card);
    const QString path = picture >= 0 ? root.filePath(mapping.Pictures()[picture]) : QString();
    jobs_.push_back(Job{card, path, QString(), path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive), sizes});
  }
}

DeckWriter::~DeckWriter() {
  // Running tasks are cancelled and waited for before the staging folder is removed, so no task
  // writes into a folder being deleted.
  if (future_.isRunning()) {
    future_.cancel();
    future_.waitForFinished();
  }
  RemoveStaging();
}

QString DeckWriter::Start() {
  const QString folder = EnsureUserDecksFolder(decksFolder_);
  if (folder.isEmpty()) return QStringLiteral("The folder %1 cannot be made.").arg(decksFolder_);
  decksFolder_ = folder;
  // The staging folder goes inside the decks folder, so the final step is a rename within that
  // folder.
  QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".import-XXXXXX")));
  if (!staging.isValid()) return QStringLiteral("No folder can be made in %1.").arg(folder);
  // Otherwise QTemporaryDir would delete the folder when staging goes out of scope; from here on,
  // staging_ and RemoveStaging own it.
  staging.setAutoRemove(false);
  staging_ = staging.path();
  for (Job& job : jobs_) job.target = staging_;
  future_ = WriteOnThreadPool(jobs_);
  return {};
}

void DeckWriter::Cancel() {
  // The flag makes Finish discard the work even when every card finished before the future could
  // be cancelled.
  cancelled_ = true;
  future_.cancel();
}

void DeckWriter::RemoveStaging() {
  if (!staging_.isEmpty()) QDir(staging_).removeRecursively();
  staging_.clear();
}

DeckWriter::Outcome DeckWriter::Finish() {
  future_.waitForFinished();
  if (cancelled_ || future_.isCanceled()) {
    RemoveStaging();
    return {ImportStatus::NotWritten, QStringLiteral("The import was cancelled; nothing was kept."), {}};
  }
  // Results are in card order, so the first failing card's message is the one reported.
  for (const QString& error : future_.results()) {
    if (!error.isEmpty()) {
      RemoveStaging();
      // A picture that cannot be read is the deck's fault; one that cannot be written is not.
      const bool written = error.contains(QStringLiteral("cannot be written"));
      return {written ? ImportStatus::NotWritten : ImportStatus::BadInput, error, {}};
    }
  }
  const QDir staging(staging_);
  DeckDescription kept = description_;
  kept.name = name_;
  // A deck without an id gets its name lower-cased with spaces turned into hyphens: "My Deck"
  // gives "my-deck".
  if (kept.id.isEmpty()) kept.id = name_.toLower().replace(u' ', u'-');
  QString error;
  if (!WriteTextFile(staging.filePath(QStringLiteral("CardNms.Txt")), CardNameFileText(description_), &error) ||
      !WriteFileAtomic(staging.filePath(QStringLiteral("deck.toml")), WriteDeckToml(kept), &error)) {
    RemoveStaging();
    return {ImportStatus::NotWritten, error, {}};
  }
  const QString folder = QDir(decksFolder_).filePath(name_);
  // An existing folder of that name is never overwritten or merged; the staging folder is removed
  // instead.
  if (QFileInfo::exists(folder) || !QDir().rename(staging_, folder)) {
    RemoveStaging();
    return {ImportStatus::NotWritten, QStringLiteral("The deck's folder %1 cannot be made.").arg(folder), {}};
  }
  // The staging folder is now the deck's folder, so RemoveStaging must no longer delete it.
  staging_.clear();
  if (const QString listError = AddUserDeck(decksFolder_, DeckCaption{name_, name_, true}); !listError.isEmpty()) {
    // If the deck cannot join the list, its folder is removed too, so a failed import leaves
    // nothing behind.
    QDir(folder).removeRecursively();
    return {ImportStatus::NotWritten, listError, {}};
  }
  return {ImportStatus::Done, {}, folder};
}

DeckWriter::Outcome DeckWriter::Run() {
  if (const QString error = Start(); !error.isEmpty()) return {ImportStatus::NotWritten, error, {}};
  return Finish();
}
