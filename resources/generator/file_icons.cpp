/*
 * Draws the file browser's type pictures with a Pen, choosing each by a numeric code. DrawFileType
 * looks the code up in a constant table, and the row's look sends it to a labelled page, a folder
 * or a named place glyph. A code without a row still gets a picture, a page with text lines. In
 * mono mode the colours are replaced by white, mostly through Tone. BigFrameCode stands apart from
 * the drawing: it turns a preview frame number into a code of the kind DrawFileType takes.
 */
#include "file_icons.h"

#include "bitmap_font.h"
#include "detmath.h"

#include <string>

namespace resgen {

namespace {

enum class Look { Blank, Page, Folder, Place };

// For Place rows the label is a key that PlaceGlyph compares, not text to be drawn. Folder and
// Place rows leave the colour at zero because their drawing does not read it.
struct FileType {
  int code;
  Look look;
  const char* label;  // text on the page's band, or the place glyph's name
  int r, g, b;        // band colour
};

// Band colours by family, so that a column of files reads at a glance.
constexpr int kAudio[3] = {120, 180, 255};
constexpr int kImage[3] = {140, 220, 140};
constexpr int kCode[3] = {255, 190, 110};
constexpr int kPack[3] = {215, 175, 125};
constexpr int kText[3] = {215, 215, 215};
constexpr int kSys[3] = {255, 140, 140};
constexpr int kOurs[3] = {255, 214, 90};

// The family argument is indexed three times, so it must be the name of a three-element array.
#define FT(code, label, fam) {code, Look::Page, label, fam[0], fam[1], fam[2]}

// The codes the browser gives (from the file name's extension).
const FileType kTypes[] = {
    FT(0, "WAV", kAudio),   {1, Look::Folder, "", 0, 0, 0},
    {2, Look::Place, "downloads", 0, 0, 0}, {3, Look::Place, "apps", 0, 0, 0},
    {4, Look::Place, "home", 0, 0, 0},      {5, Look::Place, "desktop", 0, 0, 0},
    {6, Look::Place, "root", 0, 0, 0},      FT(8, "", kText),
    FT(10, "MP3", kAudio),  {11, Look::Place, "pictures", 0, 0, 0},
    {12, Look::Place, "movies", 0, 0, 0},   {13, Look::Place, "documents", 0, 0, 0},
    FT(14, "ZIP", kPack),   FT(15, "PDF", kSys),    FT(18, "INS", kAudio),
    FT(20, "SNG", kAudio),  FT(23, "APP", kSys),    FT(24, "BAT", kCode),
    FT(25, "TXT", kText),   FT(26, "INI", kText),   FT(28, "RS", kAudio),
    FT(29, "SYX", kAudio),  {30, Look::Place, "floppy", 0, 0, 0},
    FT(31, "BAK", kText),   FT(32, "H", kCode),     FT(33, "C", kCode),
    FT(34, "CPP", kCode),   FT(35, "QVT", kCode),   FT(36, "HTM", kCode),
    FT(37, "M", kCode),     FT(38, "DMG", kPack),   {39, Look::Place, "disc", 0, 0, 0},
    FT(40, "IMG", kImage),  {41, Look::Place, "separator", 0, 0, 0},
    FT(42, "P3K", kAudio),  FT(43, "USR", kAudio),  FT(44, "X0", kAudio),
    FT(45, "BIN", kPack),   FT(46, "RAR", kPack),   FT(47, "EM1", kAudio),
    FT(48, "T0", kAudio),   FT(50, "KSF", kAudio),  FT(51, "PSD", kImage),
    FT(52, "3DO", kOurs),   FT(53, "KRZ", kAudio),  FT(54, "EM2", kAudio),
    FT(55, "EXS", kAudio),  FT(56, "EBL", kAudio),  FT(57, "IPA", kSys),
    FT(60, "SVX", kAudio),
};

#undef FT

// Scans in table order and returns the first match, so a second row with the same code would never
// be reached. The result points into the constant table, or is null for codes with no row, such as
// 7 or 9.
const FileType* Find(int code) {
  for (const FileType& t : kTypes)
    if (t.code == code) return &t;
  return nullptr;
}

Rgba Tone(Rgba c, bool mono) { return mono ? Rgba{1, 1, 1, c.a} : c; }

// A null type and an empty label, as in code 8, both lead to the page with text lines; any other
// label gets the band.
void Page(Pen& p, const FileType* t, bool mono) {
  // A sheet with a folded corner, 16 x 20, and a coloured band for its label.
  const std::vector<Vec> sheet{{6, 1}, {17, 1}, {22, 6}, {22, 21}, {6, 21}};
  p.Fill(sheet, Tone(Grey(236), mono));
  p.Fill({{17, 1}, {22, 6}, {17, 6}}, Tone(Grey(170), mono));
  p.Stroke(sheet, true, 0.9, Tone(Grey(120), mono));
  if (t && t->label[0]) {
    const Rgba band = mono ? Grey(255) : Rgb(t->r, t->g, t->b);
    p.Rect(3, 11, 25, 19, band);
    p.Label({14, 15}, t->label, 1.0, mono ? Grey(0, 0.0) : Grey(35));
    if (mono) p.Label({14, 15}, t->label, 1.0, Grey(255));
    // The three visible faces have different greys so that they read as a solid. The cube spans y
    // 4 to 10.5 and so clears the band, which starts at 11.
    if (t->code == 52) {  // our own model files: a little cube above the band
      p.Fill({{10, 6}, {14, 4}, {18, 6}, {14, 8}}, Grey(90));
      p.Fill({{10, 6}, {14, 8}, {14, 10.5}, {10, 8.5}}, Grey(150));
      p.Fill({{14, 8}, {18, 6}, {18, 8.5}, {14, 10.5}}, Grey(60));
    }
  } else {
    // Lines at y 8, 11, 14 and 17; the last stops at x 15 instead of 19, like the end of a
    // paragraph. The 8.0 and 19.0 keep the values double, since a non-constant int inside the
    // braces would be a narrowing error.
    for (int i = 0; i < 4; ++i) p.Line({9, 8.0 + i * 3}, {19.0 - (i == 3 ? 4 : 0), 8.0 + i * 3}, 0.9, Grey(150));
  }
}

void Folder(Pen& p, bool mono, Rgba tab = Rgb(250, 205, 95)) {
  const Rgba back = Tone(Rgb(225, 170, 60), mono), front = Tone(tab, mono);
  // The front panel covers the back from y 9 down, leaving only the raised tab and a strip above
  // it in the back colour. The outline follows the back shape and is drawn last.
  p.Fill({{2, 4}, {10, 4}, {12, 6}, {26, 6}, {26, 20}, {2, 20}}, back);
  p.Fill({{2, 9}, {26, 9}, {26, 20}, {2, 20}}, front);
  p.Stroke({{2, 4}, {10, 4}, {12, 6}, {26, 6}, {26, 20}, {2, 20}}, true, 0.8, Tone(Grey(90), mono));
}

// The name must match one of the strings tested here; an unknown name draws nothing.
void PlaceGlyph(Pen& p, const std::string& name, bool mono) {
  const Rgba ink = mono ? Grey(255) : Grey(60);
  // These five share the folder, which has to be painted before the mark that goes on it.
  if (name == "downloads" || name == "apps" || name == "pictures" || name == "movies" ||
      name == "documents") {
    Folder(p, mono);
    if (name == "downloads") p.Arrow({14, 10}, {14, 19}, 1.8, 4, ink);
    if (name == "apps") {
      p.Rect(10, 11, 13, 14, ink);
      p.Rect(15, 11, 18, 14, ink);
      p.Rect(10, 16, 13, 19, ink);
      p.Rect(15, 16, 18, 19, ink);
    }
    if (name == "pictures") p.Fill({{9, 18.5}, {13, 12}, {16, 16}, {18, 14}, {20, 18.5}}, ink);
    if (name == "movies") {
      p.Rect(9, 12, 19, 18, ink);
      p.Fill({{19, 15}, {22, 12}, {22, 18}}, ink);
    }
    if (name == "documents")
      for (int i = 0; i < 3; ++i) p.Line({10, 12.0 + i * 2.5}, {19, 12.0 + i * 2.5}, 1.1, ink);
    return;
  }
  const Rgba body = Tone(Grey(225), mono), line = Tone(Grey(110), mono);
  if (name == "home") {
    p.Fill({{14, 2}, {25, 11}, {22, 11}, {22, 20}, {6, 20}, {6, 11}, {3, 11}}, body);
    p.Rect(12, 13, 16, 20, Tone(Rgb(120, 170, 240), mono));
    p.Stroke({{14, 2}, {25, 11}, {22, 11}, {22, 20}, {6, 20}, {6, 11}, {3, 11}}, true, 0.8, line);
  } else if (name == "desktop") {
    p.RoundRect(3, 2, 25, 16, 1, body);
    p.Rect(5, 4, 23, 14, Tone(Rgb(90, 140, 210), mono));
    p.Fill({{11, 16}, {17, 16}, {18, 20}, {10, 20}}, body);
  } else if (name == "root") {
    p.RoundRect(2, 6, 26, 17, 2, body);
    p.Line({4, 13}, {24, 13}, 0.8, line);
    p.Disc({21, 15}, 1.0, Tone(Rgb(110, 220, 110), mono));
    p.RoundFrame(2, 6, 26, 17, 2, 0.8, line);
  } else if (name == "floppy") {
    p.Fill({{5, 2}, {20, 2}, {23, 5}, {23, 21}, {5, 21}}, Tone(Rgb(120, 150, 200), mono));
    p.Rect(9, 2, 18, 8, Tone(Grey(200), mono));
    p.Rect(8, 12, 20, 21, Tone(Grey(240), mono));
  } else if (name == "disc") {
    p.Disc({14, 11}, 9.5, Tone(Grey(215), mono));
    p.Ring({14, 11}, 6, 2.2, Tone(Rgb(180, 200, 255, 0.8), mono));
    p.Disc({14, 11}, 2, Grey(0, 0.0));
    // The hole comes after the disc and the ring because it cuts into what they painted.
    p.CutDisc({14, 11}, 2);
  } else if (name == "separator") {
    // An open path, so it gives a chevron pointing right and not a closed triangle.
    p.Stroke({{10, 6}, {16, 11}, {10, 16}}, false, 1.8, Grey(230));
  }
}

// Lies between y 2.5 and about 9.6, clear of the label band that starts at 11.
void MusicNote(Pen& p, bool mono) {
  const Rgba ink = mono ? Grey(255) : Grey(50);
  p.Oval({11, 8}, 2.2, 1.6, ink);
  p.Line({13, 8}, {13, 2.5}, 1.0, ink);
  p.Line({13, 2.5}, {16, 4}, 1.3, ink);
}

}  // namespace

int BigFrameCode(int frame) {
  // The preview asks for frame 1 for a folder, code - 1 for a file, 0 for
  // code 0 and 30 for a name without extension; frame 8 is its default.
  if (frame == 0) return 0;
  if (frame == 1) return 1;
  // Both frames show the plain page with text lines, since code 8 has an empty label. They take
  // the places of codes 9 and 31, which no frame returns.
  if (frame == 8 || frame == 30) return 8;
  // For example, frame 24 gives code 25, the TXT page.
  return frame + 1;
}

void DrawFileType(Pen& p, int code, bool mono) {
  const FileType* t = Find(code);
  // The lookup may return null, so this has to come before the look is read.
  if (!t) {
    Page(p, nullptr, mono);
    return;
  }
  switch (t->look) {
    case Look::Folder: Folder(p, mono); break;
    case Look::Place: PlaceGlyph(p, t->label, mono); break;
    default:
      Page(p, t, mono);
      // The note and the picture below are added after Page, whose sheet fill would otherwise
      // cover them.
      if (code == 0 || code == 10) MusicNote(p, mono);
      if (code == 40) p.Fill({{9, 9}, {12, 4.5}, {14, 7}, {15.5, 5.5}, {18, 9}}, mono ? Grey(255) : Rgb(90, 170, 90));
      break;
  }
}

}  // namespace resgen
