// The garden, the simplest place played from its table alone: from the title
// screen through the map, every piece of litter into the bin, every patch of
// dirt rubbed away with its group's tool, to the balloons. The touches are
// aimed at what the native game's dump shows at the place's start (nothing in
// the garden moves until it is touched), then played step by step: in the
// native game through its driver, and in the page by CDP touches.
import { runNative, dumpsOf, findNode, mid } from './native.mjs';

const kW = 1024;
const kH = 768;

// The title screen's play button and the map's garden target (design points).
export const kPlayButton = [612, 234];
export const kGardenOnMap = [550, 481];

// What the garden's table says: its litter, then its groups of dirt in phase
// order, each with its tool's picture and
// how far below the finger the tool scrubs (only the first group's tool
// scrubs below the finger in this place).
const kLitter = range(10, 20).map((n) => `Dust_Garden_${n}.png`);
const kGroups = [
  { tool: 'Tools_Wollyball_2.png', drop: 170, patches: range(2, 8).map((n) => `Dust_Garden_${n}.png`) },
  { tool: 'Tools_Wollyball_4.png', drop: 0, patches: ['Dust_Garden_9.png'] },
  { tool: 'Tools_Wollyball_3.png', drop: 0, patches: ['Dust_Garden_21.png'] },
];
// Rubs per patch: a patch of full opacity goes in 128.
const kRubs = 136;

function range(a, b) {
  const out = [];
  for (let i = a; i <= b; ++i) out.push(i);
  return out;
}

// Steps: {down:[x,y]}, {move:[x,y]}, {up:true}, {wait:seconds}, {mark:TEXT}
// (a point of the play a test may look at), each touch a frame apart; a touch
// with `finger: 1` is a second finger's.
export function stepsToTheMap() {
  return [
    { wait: 2.7 }, // the splash, then the title's panel
    { down: kPlayButton }, { up: true },
    { mark: 'map' },
    { wait: 2.6 }, // the map zooms out
  ];
}

// The native game's dump of the garden as it starts.
export async function gardenAtStart() {
  const script = ['wait 2.7', ...touchLines(kPlayButton), 'frames 1', 'wait 2.6', ...touchLines(kGardenOnMap), 'frames 1', 'wait 1.5', 'dump'];
  const { lines } = await runNative(script);
  const d = dumpsOf(lines).pop();
  if (!d || d.scene !== 'Garden') throw new Error(`the map's target does not lead to the garden (${d && d.scene})`);
  const layer = findNode(d.tree, (n) => n.type === 'Layer' && n.name === 'Garden');
  if (!layer) throw new Error('no Garden layer in the dump');
  return layer;
}

function touchLines([x, y]) {
  return [`down ${x} ${y}`, `up ${x} ${y}`];
}

// The whole play. The litter and the patches are aimed from the garden's start;
// each group's tool where the native game shows it once it has slid in (the
// native game is replayed up to there for a fresh dump).
//
// With `otherFinger`, a second finger joins twice, as a child's other hand
// does: it presses another piece and drags it towards the bin while the first
// piece is dragged, and it comes down while the first tool is rubbing and stays
// after the first finger lets go of the tool (so the first finger must take the
// tool up again). The game must ignore that finger: its steps ({down: [x, y],
// finger: 1}, ...) are left out of the native script, and the rest of the play
// only works if it moved nothing.
export async function gardenSteps({ otherFinger = false } = {}) {
  const layer = await gardenAtStart();
  const sprite = (l, image) => {
    const n = l.children.find((c) => c.image === image && c.visible && c.scaleX > 0);
    if (!n) throw new Error(`no ${image} to be seen in the garden`);
    return n;
  };
  const bin = mid(sprite(layer, 'demo.png'));
  const steps = [...stepsToTheMap(), { down: kGardenOnMap }, { up: true }, { mark: 'garden' }, { wait: 1.5 }];
  const towards = (from, to, i, n) => [from[0] + ((to[0] - from[0]) * i) / n, from[1] + ((to[1] - from[1]) * i) / n];
  // Highest index first, so the finger takes the piece it aims at where pieces overlap.
  const litter = [...kLitter].reverse();
  for (const [k, image] of litter.entries()) {
    const from = mid(sprite(layer, image));
    steps.push({ down: from });
    const other = otherFinger && k === 0 ? mid(sprite(layer, litter[litter.length - 1])) : null;
    for (let i = 1; i <= 4; ++i) {
      steps.push({ move: towards(from, bin, i, 4) });
      if (other && i === 1) steps.push({ down: other, finger: 1 });
      if (other && i > 1) steps.push({ move: towards(other, bin, i - 1, 3), finger: 1 });
    }
    steps.push({ up: true }); // with the other finger down too, both are lifted
    if (other) steps.push({ up: true, finger: 1 });
  }
  steps.push({ mark: 'litter done' });
  for (const [g, group] of kGroups.entries()) {
    steps.push({ wait: 1.1 }); // the tool slides in within 1 s
    const tool = mid(sprite(await layerAfter(steps), group.tool));
    // Let go of the tool once (the arrows show the patches 2 s later); it may
    // settle elsewhere on the rack, so it is looked for again.
    steps.push({ down: tool }, { up: true }, { wait: 2.1 }, { mark: `group ${g}` });
    steps.push({ down: mid(sprite(await layerAfter(steps), group.tool)) });
    const done = new Set();
    for (const [k, image] of group.patches.entries()) {
      const p = sprite(layer, image);
      const key = p.box.join(',');
      if (done.has(key)) continue; // a patch lying on one already rubbed went with it
      done.add(key);
      const [x, y] = mid(p);
      // A finger that stays put moves nothing: each rub shifts by a hair.
      const rub = (m) => ({ move: [x + (m % 2 ? 1 : -1), y + group.drop] });
      const interrupted = otherFinger && g === 0 && k === 0;
      for (let m = 0; m < (interrupted ? kRubs / 2 : kRubs); ++m) steps.push(rub(m));
      if (!interrupted) continue;
      // The other finger comes down on the patch and stays while the first lets go
      // of the tool; it rubs on alone (which must rub nothing) and goes.
      steps.push({ down: [x, y + group.drop], finger: 1 }, { up: true });
      for (let m = 0; m < 16; ++m) steps.push({ ...rub(m), finger: 1 });
      steps.push({ up: true, finger: 1 });
      const again = mid(sprite(await layerAfter(steps), group.tool));
      steps.push({ down: again });
      for (let m = 0; m < kRubs; ++m) steps.push(rub(m));
    }
    steps.push({ up: true });
  }
  steps.push({ mark: 'last patch' }, { wait: 2.5 }, { mark: 'balloons' });
  return steps;
}

// The garden's layer in the native game after these steps.
export async function layerAfter(steps) {
  const { lines } = await runNative([...toScript(steps), 'dump']);
  const d = dumpsOf(lines).pop();
  const layer = d && findNode(d.tree, (n) => n.type === 'Layer' && n.name === 'Garden');
  if (!layer) throw new Error(`the play left the garden (${d && d.scene})`);
  return layer;
}

// The steps as lines of the headless driver: every touch delivered, then one frame.
export function toScript(steps) {
  const out = [];
  let last = [0, 0];
  for (const s of steps) {
    if (s.finger) continue; // the driver has one finger: the game must ignore the others
    if (s.wait !== undefined) out.push(`wait ${s.wait}`);
    else if (s.mark !== undefined) out.push(`echo ${s.mark}`);
    else {
      if (s.down) last = s.down;
      if (s.move) last = s.move;
      const kind = s.down ? 'down' : s.move ? 'move' : 'up';
      out.push(`${kind} ${last[0]} ${last[1]}`, 'frames 1');
    }
  }
  return out;
}

// Plays the steps in the page: each touch, then the next animation frame; a
// mark calls onMark(name) when given.
export async function playInPage(game, steps, { onMark } = {}) {
  for (const s of steps) {
    if (s.wait !== undefined) await game.wait(s.wait * 1000);
    else if (s.mark !== undefined) {
      if (onMark) await onMark(s.mark);
    } else {
      const id = s.finger || 0;
      if (s.down) await game.down(s.down[0], s.down[1], { id });
      else if (s.move) await game.move(s.move[0], s.move[1], { id });
      else if (game.fingers.has(id)) await game.up(id);
      await game.nextFrame();
    }
  }
}
