// The game's 1024 x 768 design space on a page: the largest centred 4:3
// rectangle of the viewport (as the window computes it), and design points
// (origin bottom left) turned into page points for touches.
export const kDesignW = 1024;
export const kDesignH = 768;

export function letterboxRect(outW, outH) {
  if (outW <= 0 || outH <= 0) return { x: 0, y: 0, w: 0, h: 0 };
  const scale = Math.min(outW / kDesignW, outH / kDesignH);
  const w = Math.min(outW, Math.round(kDesignW * scale));
  const h = Math.min(outH, Math.round(kDesignH * scale));
  return { x: Math.floor((outW - w) / 2), y: Math.floor((outH - h) / 2), w, h };
}

// A design point to a page point (CSS pixels) for a viewport of that size.
export function toPage(viewport, x, y) {
  const r = letterboxRect(viewport.width, viewport.height);
  return { x: r.x + (x * r.w) / kDesignW, y: r.y + ((kDesignH - y) * r.h) / kDesignH };
}
