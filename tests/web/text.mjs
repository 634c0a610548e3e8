// Text on the shown screen, found by the program's own 8 x 8 font: the
// glyph table is read from the font's source file, so the check does not
// depend on the code that draws the text.
import fs from 'node:fs';

// Codes 0-127: the first 128 rows of eight hexadecimal bytes in the file.
export function loadfont(sourcefile) {
  const glyphs = [];
  const row = /\{\s*((?:0x[0-9A-Fa-f]{2}\s*,\s*){7}0x[0-9A-Fa-f]{2})\s*\}/g;
  for (const match of fs.readFileSync(sourcefile, 'utf8').matchAll(row)) {
    glyphs.push(match[1].split(',').map(byte => Number(byte.trim())));
    if (glyphs.length === 128) break;
  }
  if (glyphs.length !== 128) throw new Error('no 8 x 8 font in ' + sourcefile);
  return glyphs;
}

function same(a, b) {
  return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// Whether text appears in colour on background with a cell's top-left
// anywhere in rows top..bottom of the screen; at(x, y) gives a screen
// pixel's colour.
export function showstext(font, at, text, colour, background, top, bottom) {
  const width = text.length * 8;
  const fits = (x0, y0) => {
    for (let i = 0; i < text.length; ++i) {
      const glyph = font[text.charCodeAt(i) & 0x7F];
      for (let y = 0; y < 8; ++y) {
        for (let x = 0; x < 8; ++x) {
          const want = glyph[y] & (0x80 >> x) ? colour : background;
          if (!same(at(x0 + i * 8 + x, y0 + y), want)) return false;
        }
      }
    }
    return true;
  };
  for (let y0 = top; y0 + 8 <= bottom + 1; ++y0)
    for (let x0 = 0; x0 + width <= 320; ++x0)
      if (fits(x0, y0)) return true;
  return false;
}
