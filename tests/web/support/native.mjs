// The desktop build's headless driver, for the native side of a comparison: a
// script in, its output lines (and any shots it wrote) out.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { nativeGame } from './paths.mjs';

export function nativeAvailable() { return existsSync(nativeGame); }

// Runs `script` (lines) through `scrubbleton --headless` with a store of its own
// in `scratch` (else in a temporary folder removed afterwards). Resolves with the output
// lines; rejects on a non-zero exit, with the driver's standard error.
export function runNative(script, { scratch, window = '1024x768', timeoutMs = 120_000 } = {}) {
  const dir = scratch || mkdtempSync(path.join(os.tmpdir(), 'scrub-native-'));
  const tidy = () => {
    if (!scratch) rmSync(dir, { recursive: true, force: true });
  };
  return new Promise((resolve, reject) => {
    const child = spawn(nativeGame, ['--headless', '--script', '-', '--window', window, '--store', path.join(dir, 'store')], {
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
    child.stdout.on('data', (d) => (out += d));
    child.stderr.on('data', (d) => (err += d));
    child.on('error', (e) => {
      clearTimeout(timer);
      tidy();
      reject(e);
    });
    child.on('close', (code, signal) => {
      clearTimeout(timer);
      tidy();
      if (code !== 0) reject(new Error(`the headless game ended with ${code ?? signal}:\n${err.slice(-2000)}`));
      else resolve({ lines: out.split('\n').filter(Boolean), stderr: err });
    });
    child.stdin.end(script.join('\n') + '\nquit\n');
  });
}

// The dumps of a run, parsed, in order.
export function dumpsOf(lines) {
  return lines.filter((l) => l.startsWith('dump ')).map((l) => JSON.parse(l.slice(5)));
}

// Every node of a dumped tree, depth first, each with its parent chain's layer name.
export function* nodesOf(node) {
  yield node;
  for (const child of node.children || []) yield* nodesOf(child);
}

export function findNode(tree, pred) {
  for (const n of nodesOf(tree)) if (pred(n)) return n;
  return null;
}

export const mid = (n) => [(n.box[0] + n.box[2]) / 2, (n.box[1] + n.box[3]) / 2];
