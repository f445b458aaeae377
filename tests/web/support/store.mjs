// The settings store as the browser keeps it: a file in the desktop's own
// format inside the origin's IndexedDB. The tests find it by its header (not by
// a name the page chose), read it, and write over it, always from an empty
// page of the same origin while no game runs.
import { mkdtempSync, rmSync, writeFileSync, readFileSync, existsSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { runNative } from './native.mjs';

export const kStoreHeader = 'eng-key-value-store ';

// Every IndexedDB entry of the page's origin whose value holds bytes:
// [{db, store, key, text}].
export async function fileEntries(page) {
  return page.evaluate(async () => {
    const open = (name) => new Promise((res, rej) => {
      const r = indexedDB.open(name);
      r.onsuccess = () => res(r.result);
      r.onerror = () => rej(r.error);
    });
    const bytesOf = (v) => {
      const c = v && (v.contents ?? v);
      if (c instanceof Uint8Array || c instanceof Int8Array) return new Uint8Array(c.buffer, c.byteOffset, c.byteLength);
      if (c instanceof ArrayBuffer) return new Uint8Array(c);
      return null;
    };
    const found = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await open(name);
      for (const storeName of db.objectStoreNames) {
        const entries = await new Promise((res, rej) => {
          const out = [];
          const req = db.transaction(storeName, 'readonly').objectStore(storeName).openCursor();
          req.onsuccess = () => {
            const cur = req.result;
            if (!cur) return res(out);
            out.push([cur.key, cur.value]);
            cur.continue();
          };
          req.onerror = () => rej(req.error);
        });
        for (const [key, value] of entries) {
          const bytes = bytesOf(value);
          if (!bytes) continue;
          // Latin-1 keeps every byte as one character, so a text can be turned back into the bytes.
          const text = Array.from(bytes, (b) => String.fromCharCode(b)).join('');
          found.push({ db: name, store: storeName, key: String(key), text });
        }
      }
      db.close();
    }
    return found;
  });
}

// A damaged store kept aside ("store.corrupt-TIME"), or a write left unfinished ("store.tmp-...").
export const isAside = (entry) => /\.(corrupt|tmp)-[^/]*$/.test(entry.key);

// The one live store file of the origin: an entry that starts with the store's
// header and is not a copy kept aside (a test fails when there are none or several).
export async function readStoreFile(page) {
  const files = (await fileEntries(page)).filter((e) => e.text.startsWith(kStoreHeader) && !isAside(e));
  if (files.length !== 1) throw new Error(`expected one store file in IndexedDB, found ${files.length}`);
  return files[0];
}

// Writes `bytes` (a Buffer) as the contents of the entry at `where` ({db, store,
// key}), keeping the rest of the entry's shape and dating it now.
export async function writeStoreFile(page, where, bytes) {
  await page.evaluate(async ({ db: dbName, store, key, bytes }) => {
    const db = await new Promise((res, rej) => {
      const r = indexedDB.open(dbName);
      r.onsuccess = () => res(r.result);
      r.onerror = () => rej(r.error);
    });
    const os = db.transaction(store, 'readwrite').objectStore(store);
    const value = await new Promise((res, rej) => {
      const r = os.get(key);
      r.onsuccess = () => res(r.result);
      r.onerror = () => rej(r.error);
    });
    const contents = new Uint8Array(bytes);
    const next = value && typeof value === 'object' && 'contents' in value
      ? { ...value, contents, timestamp: value.timestamp instanceof Date ? new Date() : Date.now() }
      : contents;
    await new Promise((res, rej) => {
      const tx = db.transaction(store, 'readwrite');
      tx.objectStore(store).put(next, key);
      tx.oncomplete = () => res();
      tx.onerror = () => rej(tx.error);
    });
    db.close();
  }, { ...where, bytes: [...bytes] });
}

// The values of a store file's text (keys and values of the game's settings
// are plain words: no escapes to undo).
export function storeValues(text) {
  const values = {};
  for (const line of text.split('\n').slice(1)) {
    const eq = line.indexOf('=');
    if (eq > 0) values[line.slice(0, eq)] = line.slice(eq + 1);
  }
  return values;
}

// What the desktop game makes of these store bytes: reads them with the native
// binary (so its own checksum and format checks judge them) and answers
// {damaged, values} for `keys`.
export async function nativeReading(bytes, keys) {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'scrub-store-'));
  try {
    writeFileSync(path.join(dir, 'store'), bytes);
    const { lines } = await runNative(keys.map((k) => `store-get ${k}`), { scratch: dir });
    const damaged = lines.some((l) => /store file .* is damaged/.test(l));
    const values = {};
    for (const l of lines) {
      const m = /^store-get (\S+) (.*)$/.exec(l);
      if (m) values[m[1]] = m[2];
    }
    return { damaged, values };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// A whole, valid store file with these values, written by the desktop game itself.
export async function nativeStoreFile(values) {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'scrub-store-'));
  try {
    await runNative(Object.entries(values).map(([k, v]) => `store-set ${k} ${v}`), { scratch: dir });
    const file = path.join(dir, 'store');
    if (!existsSync(file)) throw new Error('the native game wrote no store');
    return readFileSync(file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
