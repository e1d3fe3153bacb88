// The game's fonts as the page's web fonts: each font file of the page's file system becomes a
// FontFace; its line metrics come from the file's own tables, as a TrueType renderer reads them.
mergeInto(LibraryManager.library, {
  $IslandFonts: {
    byPath: {},
    count: 0,
    // unitsPerEm from 'head', ascender, descender and lineGap from 'hhea'.
    readMetrics: function(bytes) {
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      const tables = {};
      const count = view.getUint16(4);
      for (let i = 0; i < count; ++i) {
        const at = 12 + 16 * i;
        const tag = String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
        tables[tag] = view.getUint32(at + 8);
      }
      if (tables.head === undefined || tables.hhea === undefined) return null;
      return {
        unitsPerEm: view.getUint16(tables.head + 18),
        ascender: view.getInt16(tables.hhea + 4),
        descender: view.getInt16(tables.hhea + 6),
        lineGap: view.getInt16(tables.hhea + 8),
      };
    },
    load: function(path) {
      const bytes = FS.readFile(path);
      const metrics = IslandFonts.readMetrics(bytes);
      if (!metrics) {
        console.warn("island: font " + path + " has no line metrics");
        return Promise.resolve();
      }
      const family = "island-font-" + IslandFonts.count++;
      const face = new FontFace(family, bytes);
      return face.load().then(() => {
        document.fonts.add(face);
        IslandFonts.byPath[path] = {family: family, metrics: metrics};
      }, () => console.warn("island: font " + path + " could not be loaded"));
    },
    // Pixel metrics at size (pixels per em), rounded up as a TrueType renderer does.
    lineMetrics: function(font, size) {
      const m = font.metrics, scale = size / m.unitsPerEm;
      return {
        ascent: Math.ceil(m.ascender * scale),
        descent: Math.ceil(-m.descender * scale),
        lineSkip: Math.ceil((m.ascender - m.descender + m.lineGap) * scale),
      };
    },
    context: null,
    // A 2D context drawing in the font at size, its canvas at least width x height.
    contextFor: function(font, size, width, height) {
      if (!IslandFonts.context) IslandFonts.context = document.createElement("canvas").getContext("2d", {willReadFrequently: true});
      const ctx = IslandFonts.context;
      if (ctx.canvas.width < width || ctx.canvas.height < height) {
        ctx.canvas.width = Math.max(ctx.canvas.width, width);
        ctx.canvas.height = Math.max(ctx.canvas.height, height);
      }
      ctx.font = size + 'px "' + font.family + '"';
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = "left";
      return ctx;
    },
    // Where a glyph sits in its picture: [advance, left, width, height], outline included.
    layout: function(font, size, text, outline) {
      const line = IslandFonts.lineMetrics(font, size);
      const m = IslandFonts.contextFor(font, size, 1, 1).measureText(text);
      const advance = Math.round(m.width);
      const left = Math.min(0, Math.floor(-m.actualBoundingBoxLeft));
      const right = Math.max(advance, Math.ceil(m.actualBoundingBoxRight));
      return [advance, left, right - left + 2 * outline, line.ascent + line.descent + 2 * outline];
    },
  },

  island_font_line_skip__deps: ["$IslandFonts"],
  island_font_line_skip: function(path, size) {
    const font = IslandFonts.byPath[UTF8ToString(path)];
    return font ? IslandFonts.lineMetrics(font, size).lineSkip : -1;
  },

  island_glyph_layout__deps: ["$IslandFonts"],
  island_glyph_layout: function(path, size, codepoint, outline, out) {
    const font = IslandFonts.byPath[UTF8ToString(path)];
    const layout = IslandFonts.layout(font, size, String.fromCodePoint(codepoint), outline);
    for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = layout[i];
  },

  // White on transparent: the label tints it. An outline glyph is the ring around the letter.
  island_glyph_pixels__deps: ["$IslandFonts"],
  island_glyph_pixels: function(path, size, codepoint, outline, width, height, out) {
    const font = IslandFonts.byPath[UTF8ToString(path)];
    const text = String.fromCodePoint(codepoint);
    const [, left] = IslandFonts.layout(font, size, text, outline);
    const ctx = IslandFonts.contextFor(font, size, width, height);
    ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    const x = outline - left, y = IslandFonts.lineMetrics(font, size).ascent + outline;
    if (outline > 0) {
      ctx.strokeStyle = "#fff";
      ctx.lineWidth = 2 * outline;
      ctx.lineJoin = "round";
      ctx.strokeText(text, x, y);
    } else {
      ctx.fillStyle = "#fff";
      ctx.fillText(text, x, y);
    }
    HEAPU8.set(ctx.getImageData(0, 0, width, height).data, out);
  },
});
