// WebGL on the page's canvas: one shader draws every quad, a picture's texels (premultiplied)
// times the tint and the opacity, blended normally or additively.
mergeInto(LibraryManager.library, {
  $IslandGL: {
    gl: null,
    program: null,
    textures: [null],  // id 0 is no texture
    free: [],
    indexCapacity: 0,
    // The composed leading layers: a texture of the canvas's size and its framebuffer.
    layers: null,
    width: 0,
    height: 0,
    compile: function(gl, type, source) {
      const shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
      return shader;
    },
    // Quads share one index pattern: 0 1 2, 0 2 3 of every four vertices.
    ensureIndices: function(quads) {
      const gl = IslandGL.gl;
      if (quads <= IslandGL.indexCapacity) return;
      const indices = new Uint16Array(quads * 6);
      for (let q = 0; q < quads; ++q) indices.set([4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3], 6 * q);
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
      IslandGL.indexCapacity = quads;
    },
    // The one shader and its vertex layout: x, y, u, v, r, g, b, a.
    setUp: function(gl) {
      const program = gl.createProgram();
      gl.attachShader(program, IslandGL.compile(gl, gl.VERTEX_SHADER,
        "attribute vec2 position; attribute vec2 uv; attribute vec4 color;" +
        "varying vec2 vUv; varying vec4 vColor;" +
        "void main() { vUv = uv; vColor = color; gl_Position = vec4(position, 0.0, 1.0); }"));
      gl.attachShader(program, IslandGL.compile(gl, gl.FRAGMENT_SHADER,
        "precision mediump float; uniform sampler2D picture; varying vec2 vUv; varying vec4 vColor;" +
        "void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }"));
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
      gl.useProgram(program);
      IslandGL.program = program;
      gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
      const stride = 8 * 4;
      const attribute = (name, size, offset) => {
        const at = gl.getAttribLocation(program, name);
        gl.enableVertexAttribArray(at);
        gl.vertexAttribPointer(at, size, gl.FLOAT, false, stride, offset);
      };
      attribute("position", 2, 0);
      attribute("uv", 2, 8);
      attribute("color", 4, 16);
      gl.uniform1i(gl.getUniformLocation(program, "picture"), 0);
      gl.enable(gl.BLEND);
    },
    upload: function(source, width, height, pixels) {
      const gl = IslandGL.gl;
      const texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      if (source) gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      else gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      const id = IslandGL.free.length ? IslandGL.free.pop() : IslandGL.textures.length;
      IslandGL.textures[id] = texture;
      return id;
    },
  },

  // A phone's browser may take the GPU away from a tab (context lost) and give it back later:
  // everything made on it is gone then, so the shader is made again and onRestored lets the
  // renderer forget its textures (pictures are uploaded again as they are drawn).
  island_gl_init__deps: ["$IslandGL"],
  island_gl_init: function(onRestored) {
    const canvas = Module.canvas;
    const gl = canvas.getContext("webgl", {alpha: false, antialias: false, premultipliedAlpha: true,
                                           preserveDrawingBuffer: true});
    if (!gl) return false;
    IslandGL.gl = gl;
    IslandGL.setUp(gl);
    canvas.addEventListener("webglcontextlost", e => e.preventDefault());
    canvas.addEventListener("webglcontextrestored", () => {
      IslandGL.textures = [null];
      IslandGL.free = [];
      IslandGL.indexCapacity = 0;
      IslandGL.layers = null;
      IslandGL.setUp(gl);
      {{{ makeDynCall('v', 'onRestored') }}}();
    });
    return true;
  },

  island_gl_picture_texture__deps: ["$IslandGL", "$IslandPictures"],
  island_gl_picture_texture: function(path, width, height) {
    const canvas = IslandPictures.canvasOf(UTF8ToString(path), width, height);
    return canvas ? IslandGL.upload(canvas, width, height, null) : 0;
  },

  island_gl_pixels_texture__deps: ["$IslandGL"],
  island_gl_pixels_texture: function(pixels, width, height) {
    return IslandGL.upload(null, width, height, HEAPU8.subarray(pixels, pixels + width * height * 4));
  },

  island_gl_delete_texture__deps: ["$IslandGL"],
  island_gl_delete_texture: function(id) {
    if (!IslandGL.textures[id]) return;  // made on a context since lost
    IslandGL.gl.deleteTexture(IslandGL.textures[id]);
    IslandGL.textures[id] = null;
    IslandGL.free.push(id);
  },

  // A frame starts: true when the canvas changed size since the last one.
  island_gl_begin__deps: ["$IslandGL"],
  island_gl_begin: function() {
    const gl = IslandGL.gl;
    const resized = gl.drawingBufferWidth !== IslandGL.width || gl.drawingBufferHeight !== IslandGL.height;
    IslandGL.width = gl.drawingBufferWidth;
    IslandGL.height = gl.drawingBufferHeight;
    gl.viewport(0, 0, IslandGL.width, IslandGL.height);
    return resized;
  },

  island_gl_clear__deps: ["$IslandGL"],
  island_gl_clear: function() {
    const gl = IslandGL.gl;
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },

  // Draws go to the composed layers (made at the canvas's size when it has none of that size) or
  // to the canvas.
  island_gl_target__deps: ["$IslandGL"],
  island_gl_target: function(layers) {
    const gl = IslandGL.gl;
    const l = IslandGL.layers;
    if (layers && (!l || l.width !== IslandGL.width || l.height !== IslandGL.height)) {
      if (l) {
        gl.deleteFramebuffer(l.framebuffer);
        gl.deleteTexture(l.texture);
      }
      const texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, IslandGL.width, IslandGL.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      const framebuffer = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      IslandGL.layers = {texture, framebuffer, width: IslandGL.width, height: IslandGL.height};
    }
    gl.bindFramebuffer(gl.FRAMEBUFFER, layers ? IslandGL.layers.framebuffer : null);
  },

  // The composed layers over the whole canvas, pixel for pixel.
  island_gl_draw_layers__deps: ["$IslandGL"],
  island_gl_draw_layers: function() {
    const gl = IslandGL.gl;
    const quad = new Float32Array([-1, -1, 0, 0, 1, 1, 1, 1,   1, -1, 1, 0, 1, 1, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1,    -1, 1, 0, 1, 1, 1, 1, 1]);
    IslandGL.ensureIndices(1);
    gl.bindTexture(gl.TEXTURE_2D, IslandGL.layers.texture);
    gl.disable(gl.BLEND);
    gl.bufferData(gl.ARRAY_BUFFER, quad, gl.STREAM_DRAW);
    gl.drawElements(gl.TRIANGLES, 6, gl.UNSIGNED_SHORT, 0);
    gl.enable(gl.BLEND);
  },

  // Quads of four vertices (x, y, u, v, r, g, b, a) in clip space.
  island_gl_draw__deps: ["$IslandGL"],
  island_gl_draw: function(texture, additive, vertices, quads) {
    const gl = IslandGL.gl;
    IslandGL.ensureIndices(quads);
    gl.bindTexture(gl.TEXTURE_2D, IslandGL.textures[texture]);
    // Additive light leaves the frame's alpha as it is.
    if (additive) gl.blendFuncSeparate(gl.ONE, gl.ONE, gl.ZERO, gl.ONE);
    else gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + quads * 32), gl.STREAM_DRAW);
    gl.drawElements(gl.TRIANGLES, quads * 6, gl.UNSIGNED_SHORT, 0);
  },

  // The canvas as a PNG file in the page's file system.
  island_gl_screenshot__deps: ["$FS"],
  island_gl_screenshot: function(file) {
    try {
      const data = atob(Module.canvas.toDataURL("image/png").split(",")[1]);
      const bytes = new Uint8Array(data.length);
      for (let i = 0; i < data.length; ++i) bytes[i] = data.charCodeAt(i);
      FS.writeFile(UTF8ToString(file), bytes);
      return true;
    } catch (e) {
      console.warn("island: screenshot " + UTF8ToString(file) + " could not be written: " + e);
      return false;
    }
  },
});
