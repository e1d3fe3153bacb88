// The page's pictures: every SVG and PNG of the asset folder the game can draw (the engine gives
// their list) decoded by the browser before the game starts, then drawn into a canvas at the size
// the engine asks for.
mergeInto(LibraryManager.library, {
  $IslandPictures: {
    byPath: {},
    // Paths of the files under dir (recursively) whose names match pattern.
    filesUnder: function(dir, pattern) {
      const found = [];
      if (!FS.analyzePath(dir).exists) return found;
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name;
        if (FS.isDir(FS.stat(path).mode)) found.push(...IslandPictures.filesUnder(path, pattern));
        else if (pattern.test(name)) found.push(path);
      }
      return found;
    },
    load: function(path) {
      const type = /\.svg$/i.test(path) ? "image/svg+xml" : "image/png";
      const image = new Image();
      // The object URL stays: the browser may drop a decoded picture and decode it again from it.
      image.src = URL.createObjectURL(new Blob([FS.readFile(path)], {type: type}));
      return image.decode().then(() => { IslandPictures.byPath[path] = image; },
                                 () => console.warn("island: picture " + path + " could not be decoded"));
    },
    // A canvas holding the picture at width x height; null when it did not decode.
    canvasOf: function(path, width, height) {
      const image = IslandPictures.byPath[path];
      if (!image) return null;
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      canvas.getContext("2d").drawImage(image, 0, 0, width, height);
      return canvas;
    },
  },

  island_preload_media__deps: ["$IslandPictures", "$IslandFonts", "$FS"],
  island_preload_media: function(pictureList, done) {
    const pictures = UTF8ToString(pictureList).split("\n").filter(path => path !== "");
    const fonts = IslandPictures.filesUnder("/usr/share/fonts", /\.(ttf|otf)$/i);
    const total = pictures.length + fonts.length;
    let loaded = 0;
    const progress = () => {
      ++loaded;
      if (Module.onIslandProgress) Module.onIslandProgress(loaded, total);
    };
    const work = pictures.map(p => IslandPictures.load(p).then(progress))
                         .concat(fonts.map(f => IslandFonts.load(f).then(progress)));
    Promise.all(work).then(() => {{{ makeDynCall('v', 'done') }}}());
  },

  island_picture_pixels__deps: ["$IslandPictures"],
  island_picture_pixels: function(path, width, height, out) {
    const canvas = IslandPictures.canvasOf(UTF8ToString(path), width, height);
    if (!canvas) return false;
    HEAPU8.set(canvas.getContext("2d").getImageData(0, 0, width, height).data, out);
    return true;
  },
});
