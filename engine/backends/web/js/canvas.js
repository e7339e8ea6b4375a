// The page side of engine::CanvasRenderer: pictures as decoded images, fills and text on the
// game's 2-D canvas. Pictures load once and stay; a failed one is reported once and then
// counts as ready, so that one missing file never holds the screen back. A picture that
// arrives wakes the host (onPictureReady), which draws the frame that waited for it.
// The canvas keeps its pixels: a frame redraws only the rectangles the host names.
// A backdrop is drawn from a copy scaled to the canvas once (copy()); the last few are kept.
const KEPT_COPIES = 4;

const NekoCanvas = {
  canvas: null,
  ctx: null,
  pictures: new Map(), // url -> {image, state: 'loading' | 'ready' | 'failed'}
  copies: new Map(), // url -> a canvas holding the picture scaled, least recently drawn first
  sources: new Map(), // url -> the file the page serves for it in a smaller format (the page's)
  onFirstFrame: null, // the page's: what waits until the game is on screen
  fonts: {}, // font name the game asks for -> {family, ascent, descent, lineGap} (per em)
  firstFrameAt: 0, // performance.now() of the first frame drawn
  framesDrawn: 0,
  onPictureReady: null, // the host's: a frame may be waiting for the picture

  attach(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
  },

  // Starts loading a picture; true once it can be drawn (or has failed for good).
  pictureReady(url) {
    let p = this.pictures.get(url);
    if (!p) p = this.load(url);
    return p.state !== 'loading';
  },

  // The picture's size in pixels once it can be drawn ([0, 0] if it failed); null before.
  pictureSize(url) {
    if (!this.pictureReady(url)) return null;
    const image = this.pictures.get(url).image;
    return [image.naturalWidth, image.naturalHeight];
  },

  load(url) {
    const p = { image: new Image(), state: 'loading' };
    this.pictures.set(url, p);
    p.image.decoding = 'async';
    p.image.onload = () => {
      p.state = 'ready';
      if (this.onPictureReady) this.onPictureReady();
    };
    p.image.onerror = () => {
      p.state = 'failed';
      console.warn('canvas: picture ' + url + ' cannot be loaded');
      if (this.onPictureReady) this.onPictureReady();
    };
    p.image.src = this.sources.get(url) || url;
    return p;
  },

  // The backing store's size in pixels.
  size() {
    return [this.canvas.width, this.canvas.height];
  },

  // A frame is drawn: what follows (begin ... end, once or several times) redraws parts of it.
  frame() {
    if (!this.framesDrawn++) {
      this.firstFrameAt = performance.now();
      if (this.onFirstFrame) setTimeout(this.onFirstFrame, 0);
    }
  },

  // Redraws the rectangle x, y, w, h (canvas pixels) and nothing else: cleared to black, and
  // every drawing clipped to it until end().
  begin(x, y, w, h) {
    const c = this.ctx;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    c.fillRect(x, y, w, h);
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'high';
  },

  end() {
    this.ctx.restore();
  },

  picture(url, tlx, tly, trx, try_, blx, bly, alpha) {
    const p = this.pictures.get(url);
    if (!p || p.state !== 'ready') return;
    const w = p.image.naturalWidth, h = p.image.naturalHeight;
    if (!w || !h) return;
    const c = this.ctx;
    c.setTransform((trx - tlx) / w, (try_ - tly) / w, (blx - tlx) / h, (bly - tly) / h, tlx, tly);
    c.globalAlpha = alpha / 255;
    c.drawImage(p.image, 0, 0);
  },

  // The picture scaled to w x h pixels, drawn unscaled at x, y (its top left, canvas pixels).
  copy(url, x, y, w, h, alpha) {
    const p = this.pictures.get(url);
    if (!p || p.state !== 'ready' || w <= 0 || h <= 0) return;
    let copy = this.copies.get(url);
    this.copies.delete(url);
    if (!copy || copy.width !== w || copy.height !== h) copy = this.scaledCopy(p.image, w, h);
    this.copies.set(url, copy);
    if (this.copies.size > KEPT_COPIES) this.copies.delete(this.copies.keys().next().value);
    const c = this.ctx;
    c.setTransform(1, 0, 0, 1, x, y);
    c.globalAlpha = alpha / 255;
    c.drawImage(copy, 0, 0);
  },

  scaledCopy(image, w, h) {
    const copy = document.createElement('canvas');
    copy.width = w;
    copy.height = h;
    const c = copy.getContext('2d');
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'high';
    c.drawImage(image, 0, 0, w, h);
    return copy;
  },

  fill(tlx, tly, trx, try_, blx, bly, r, g, b, a) {
    const c = this.ctx;
    c.setTransform(trx - tlx, try_ - tly, blx - tlx, bly - tly, tlx, tly);
    c.globalAlpha = a / 255;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(0, 0, 1, 1);
  },

  face(fontName) {
    return this.fonts[fontName] || this.fonts[''];
  },

  // The box of one line or several, in the units of `size`, as the desktop measures it: the
  // widest line, and one font height plus a line skip for each further line.
  measure(fontName, size, text) {
    const f = this.face(fontName);
    const c = this.ctx;
    c.font = size + 'px ' + f.family;
    const lines = text.split('\n');
    let widest = 0;
    for (const line of lines) widest = Math.max(widest, c.measureText(line).width);
    const height = Math.ceil(f.ascent * size) + Math.ceil(-f.descent * size);
    const skip = Math.ceil((f.ascent - f.descent + f.lineGap) * size);
    return [widest, height + (lines.length - 1) * skip];
  },

  // Text in the quad whose top-left, top-right and bottom-left corners are given in canvas
  // pixels; the quad is the text's measured box at `size`.
  text(text, fontName, size, tlx, tly, trx, try_, blx, bly, r, g, b, a) {
    if (!text || size <= 0) return;
    const f = this.face(fontName);
    const [w, h] = this.measure(fontName, size, text);
    if (w <= 0 || h <= 0) return;
    const c = this.ctx;
    c.setTransform((trx - tlx) / w, (try_ - tly) / w, (blx - tlx) / h, (bly - tly) / h, tlx, tly);
    c.globalAlpha = a / 255;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.textBaseline = 'alphabetic';
    c.textAlign = 'left';
    c.font = size + 'px ' + f.family;
    const skip = Math.ceil((f.ascent - f.descent + f.lineGap) * size);
    const ascent = Math.ceil(f.ascent * size);
    text.split('\n').forEach((line, i) => c.fillText(line, 0, ascent + i * skip));
  },
};

export default NekoCanvas;
