// The game's artwork, sounds and help file: every picture the resource list
// names has the size the map layout expects, overlays line up with the map and
// with their circles, and the sounds and help file are what the game plays and
// opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

const QString kAssets = QStringLiteral(OSTRAL_SOURCE_DIR "/assets/");

struct Country {
  int index;
  int paysTop, paysLeft, paysW, paysH;
  int invW, invH;
  int miniW, miniH;  // 0 when the country has no reduced picture
  int rondTop, rondLeft;
};

// The coordinate table of the map: overlay box, highlight size, reduced
// picture size and circle corner of each country.
constexpr std::array<Country, 45> kCountries{{
    {1, 547, 418, 28, 60, 28, 60, 0, 0, 568, 419},
    {2, 308, 256, 110, 149, 110, 149, 0, 0, 368, 296},
    {3, 427, 290, 101, 52, 101, 52, 0, 0, 448, 344},
    {4, 367, 215, 47, 43, 47, 43, 0, 0, 376, 232},
    {5, 282, 459, 108, 96, 108, 96, 0, 0, 320, 504},
    {6, 497, 369, 54, 56, 54, 56, 0, 0, 512, 392},
    {7, 480, 403, 68, 84, 68, 84, 0, 0, 520, 432},
    {8, 510, 459, 89, 61, 89, 61, 0, 0, 536, 488},
    {9, 477, 339, 79, 73, 79, 73, 0, 0, 496, 352},
    {10, 259, 247, 99, 64, 99, 64, 0, 0, 280, 296},
    {11, 465, 26, 172, 154, 172, 154, 0, 0, 536, 88},
    {12, 220, 450, 49, 43, 49, 43, 0, 0, 232, 464},
    {13, 27, 416, 101, 196, 101, 196, 94, 180, 128, 464},
    {14, 368, 118, 161, 165, 161, 165, 0, 0, 424, 200},
    {15, 562, 430, 101, 124, 101, 124, 0, 0, 600, 448},
    {16, 333, 228, 51, 47, 51, 47, 0, 0, 352, 240},
    {17, 434, 376, 87, 57, 87, 57, 0, 0, 456, 408},
    {18, 259, 77, 61, 66, 61, 66, 0, 0, 288, 104},
    {19, 16, 83, 80, 68, 80, 68, 0, 0, 48, 112},
    {20, 462, 247, 164, 198, 164, 198, 149, 180, 568, 352},
    {21, 250, 429, 80, 46, 80, 46, 0, 0, 264, 464},
    {22, 395, 250, 11, 16, 11, 16, 0, 0, 392, 248},
    {23, 549, 435, 39, 35, 39, 35, 0, 0, 556, 444},
    {24, 429, 508, 78, 57, 50, 57, 0, 0, 440, 528},
    {25, 8, 274, 209, 245, 209, 245, 154, 180, 168, 312},
    {26, 316, 356, 119, 110, 119, 110, 0, 0, 360, 408},
    {27, 491, 5, 63, 96, 63, 96, 0, 0, 528, 24},
    {28, 434, 429, 129, 92, 129, 92, 0, 0, 472, 488},
    {29, -2, 419, 380, 491, 380, 491, 192, 111, 224, 664},
    {30, 417, 385, 75, 37, 75, 37, 0, 0, 424, 408},
    {31, 468, 339, 44, 29, 44, 29, 0, 0, 474, 344},
    {32, 48, 330, 118, 262, 118, 262, 82, 180, 184, 360},
    {33, 444, 242, 62, 39, 62, 39, 0, 0, 456, 256},
    {34, 389, 329, 83, 49, 83, 49, 0, 0, 400, 360},
    {35, 504, 514, 279, 151, 279, 151, 192, 105, 576, 640},
    {36, 209, 117, 100, 164, 100, 164, 0, 0, 312, 168},
    {37, 342, 450, 224, 151, 224, 151, 192, 130, 392, 568},
    {38, 283, 430, 66, 51, 66, 51, 0, 0, 296, 456},
    {39, 524, 175, 5, 5, 5, 5, 0, 0, 515, 168},
    {40, 517, 251, 5, 5, 5, 5, 0, 0, 512, 244},
    {41, 520, 322, 5, 5, 5, 5, 0, 0, 512, 312},
    {42, 554, 322, 5, 5, 5, 5, 0, 0, 546, 314},
    {43, 458, 290, 7, 8, 7, 8, 0, 0, 452, 282},
    {44, 643, 620, 50, 47, 35, 30, 0, 0, 650, 624},
    {45, 666, 340, 48, 13, 9, 10, 0, 0, 664, 336},
}};

constexpr int kMapW = 798;
constexpr int kMapH = 696;
constexpr int kLargerCountries = 38;
// Luxembourg is smaller than its circle, whose centre falls on the Moselle
// border, partly covered by the country.
constexpr int kLuxembourg = 22;

QString nn(int i) { return QString::number(i).rightJustified(2, QLatin1Char('0')); }

QStringList resourceList() {
  QFile qrc(kAssets + "ostral.qrc");
  if (!qrc.open(QIODevice::ReadOnly)) return {};
  QStringList files;
  static const QRegularExpression file(QStringLiteral("<file>([^<]+)</file>"));
  for (const QByteArray& line : qrc.readAll().split('\n')) {
    const auto m = file.match(QString::fromUtf8(line));
    if (m.hasMatch()) files << m.captured(1);
  }
  return files;
}

QImage picture(const QString& name) { return QImage(":/" + name); }

QString twice(const QString& name) {
  QString big = name;
  return big.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
}

// Every fixed-size picture of the game and its size at 1×.
QList<QPair<QString, QSize>> fixedSizes() {
  QList<QPair<QString, QSize>> sizes{{"carte.png", {kMapW, kMapH}}, {"patience.png", {179, 156}}};
  for (const char* circle : {"rond", "rondjaune", "rondrouge", "rondnoir", "rond_inv"})
    sizes.append({QString(circle) + ".png", {20, 20}});
  for (const char* circle : {"rondcible", "interrogation"}) sizes.append({QString(circle) + ".png", {23, 23}});
  for (const char* icon : {"ampoule_allumee", "ampoule_eteinte", "icone_gruge"})
    sizes.append({QString(icon) + ".png", {32, 32}});
  for (const Country& c : kCountries) {
    sizes.append({"pays/pays_" + nn(c.index) + ".png", {c.paysW, c.paysH}});
    sizes.append({"inv/inv_" + nn(c.index) + ".png", {c.invW, c.invH}});
    if (c.miniW) sizes.append({"miniatures/miniature_" + nn(c.index) + ".png", {c.miniW, c.miniH}});
  }
  return sizes;
}

TEST(Artwork, EveryPictureHasItsSizeAtOneAndTwoTimes) {
  const QStringList listed = resourceList();
  const QSet<QString> inList(listed.begin(), listed.end());
  for (const auto& [name, size] : fixedSizes()) {
    for (const auto& [file, expected] : {qMakePair(name, size), qMakePair(twice(name), size * 2)}) {
      EXPECT_TRUE(inList.contains(file)) << file.toStdString() << " is not in the resource list";
      EXPECT_EQ(picture(file).size(), expected) << file.toStdString();
    }
  }
}

TEST(Artwork, FlagsFitTheQuestionFrameInTheirProportions) {
  for (int i = 1; i <= 45; ++i) {
    const QString name = "drapeaux/drapeau_" + nn(i) + ".png";
    const QSize flag = picture(name).size();
    EXPECT_TRUE(flag.width() <= 198 && flag.height() <= 166) << name.toStdString();
    EXPECT_TRUE(flag.width() == 198 || flag.height() == 166) << name.toStdString() << " does not fill its frame";
    EXPECT_EQ(picture(twice(name)).size(), flag * 2) << name.toStdString();
  }
}

TEST(Artwork, EveryListedPictureIsReadable) {
  const QStringList listed = resourceList();
  ASSERT_FALSE(listed.isEmpty());
  for (const QString& file : listed)
    if (file.endsWith(QStringLiteral(".png"))) EXPECT_FALSE(picture(file).isNull()) << file.toStdString();
}

// The circle is what the player clicks: its centre must lie on the country.
TEST(Artwork, CircleCentresFallOnTheirCountry) {
  for (const Country& c : kCountries) {
    if (c.index > kLargerCountries) continue;
    for (int zoom : {1, 2}) {
      QString name = "pays/pays_" + nn(c.index) + ".png";
      const QImage overlay = picture(zoom == 1 ? name : twice(name));
      const int x = (c.rondLeft + 10 - c.paysLeft) * zoom;
      const int y = (c.rondTop + 10 - c.paysTop) * zoom;
      if (c.index == kLuxembourg) {
        EXPECT_GT(qAlpha(overlay.pixel(x, y)), 0) << "the centre of Luxembourg's circle is on its border";
        continue;
      }
      EXPECT_EQ(qAlpha(overlay.pixel(x, y)), 255) << name.toStdString() << " at zoom " << zoom;
    }
  }
}

// Corners of boxes that lie inside the map are sea or another country.
TEST(Artwork, OverlaysAreTransparentAtTheCornersOfTheirBox) {
  for (const Country& c : kCountries) {
    const bool cutByMapEdge = c.paysTop < 0 || c.paysLeft + c.paysW > kMapW;
    if (cutByMapEdge) continue;
    for (const char* kind : {"pays/pays_", "inv/inv_"}) {
      const QImage overlay = picture(kind + nn(c.index) + ".png");
      const int r = overlay.width() - 1;
      const int b = overlay.height() - 1;
      for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_EQ(qAlpha(overlay.pixel(corner)), 0) << kind << c.index << " at " << corner.x() << "," << corner.y();
    }
  }
}

// Where an overlay is fully opaque the map beneath it is land, never open sea:
// the overlays line up with the map.
TEST(Artwork, OverlaysLieOnLand) {
  const QImage map = picture("carte.png").convertToFormat(QImage::Format_ARGB32);
  const QRgb sea = map.pixel(0, 0);  // the map's top-left corner is open sea
  for (const Country& c : kCountries) {
    const QImage overlay = picture("pays/pays_" + nn(c.index) + ".png").convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int onSea = 0;
    for (int y = 0; y < overlay.height(); ++y) {
      const int my = c.paysTop + y;
      if (my < 0 || my >= kMapH) continue;
      for (int x = 0; x < overlay.width(); ++x) {
        const int mx = c.paysLeft + x;
        if (mx >= kMapW || qAlpha(overlay.pixel(x, y)) != 255) continue;
        ++opaque;
        if (map.pixel(mx, my) == sea) ++onSea;
      }
    }
    EXPECT_GT(opaque, 0) << "country " << c.index;
    EXPECT_EQ(onSea, 0) << "country " << c.index;
  }
}

TEST(Artwork, CirclesAreRoundAndTransparentOutside) {
  for (const char* name : {"rond", "rondjaune", "rondrouge", "rondnoir", "rond_inv", "rondcible", "interrogation"}) {
    const QImage circle = picture(QString(name) + ".png");
    const int s = circle.width() - 1;
    EXPECT_EQ(qAlpha(circle.pixel(s / 2, s / 2)), 255) << name;
    for (const QPoint corner : {QPoint(0, 0), QPoint(s, 0), QPoint(0, s), QPoint(s, s)})
      EXPECT_EQ(qAlpha(circle.pixel(corner)), 0) << name;
  }
}

std::uint32_t le32(const QByteArray& b, int at) {
  std::uint32_t v;
  std::memcpy(&v, b.constData() + at, 4);
  return v;
}
std::uint16_t le16(const QByteArray& b, int at) {
  std::uint16_t v;
  std::memcpy(&v, b.constData() + at, 2);
  return v;
}

TEST(Sounds, AreShortNormalisedSixteenBitPcm) {
  for (const char* name : {"carte_er", "carte_ok", "carte_ga", "carte_pe", "carte_hl"}) {
    QFile file(kAssets + "sons/" + name + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray wav = file.readAll();
    ASSERT_GE(wav.size(), 44) << name;
    ASSERT_EQ(wav.left(4), "RIFF");
    ASSERT_EQ(wav.mid(8, 4), "WAVE");
    int at = 12;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    QByteArray samples;
    while (at + 8 <= wav.size()) {
      const QByteArray id = wav.mid(at, 4);
      const std::uint32_t size = le32(wav, at + 4);
      ASSERT_LE(at + 8 + qint64(size), wav.size()) << name << ": chunk past the end of the file";
      if (id == "fmt ") {
        format = le16(wav, at + 8);
        channels = le16(wav, at + 10);
        rate = le32(wav, at + 12);
        bits = le16(wav, at + 22);
      } else if (id == "data") {
        samples = wav.mid(at + 8, size);
      }
      at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1) << name << " is not PCM";
    EXPECT_EQ(bits, 16) << name;
    ASSERT_GT(channels * rate, 0u) << name;
    const double seconds = double(samples.size()) / (2.0 * channels * rate);
    EXPECT_GT(seconds, 0.1) << name;
    EXPECT_LT(seconds, 1.5) << name;
    int peak = 0;
    for (int i = 0; i + 1 < samples.size(); i += 2) peak = std::max(peak, std::abs(int(std::int16_t(le16(samples, i)))));
    EXPECT_GT(peak, 26000) << name << " is not normalised";
  }
}

TEST(Help, HasEveryTopicTheGameOpens) {
  QFile file(kAssets + "OSTRAL.HLP");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(file.readAll());
  EXPECT_FALSE(help.contains(QChar::ReplacementCharacter)) << "the help file is not UTF-8";
  for (int topic : {10, 20, 65, 90, 160})
    EXPECT_TRUE(help.contains(QStringLiteral("<a name=\"%1\"></a>").arg(topic))) << "topic " << topic;
}

}  // namespace
