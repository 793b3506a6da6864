// Emscripten's libc++ with the project's additions (cmake/web-include) gives what the standard's
// does: LibcxxCompat.cpp built with em++ and run under Node.js.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

test('the libc++ additions convert, search and resume as the standard says', { timeout: 120000 }, () => {
  const out = mkdtempSync(join(tmpdir(), 'zuv-compat-'));
  try {
    const program = join(out, 'compat.js');
    execFileSync('em++', ['-std=c++20', '-O1', '-fexceptions', '-sENVIRONMENT=node', '-isystem',
      join(here, '../../cmake/web-include'), join(here, 'LibcxxCompat.cpp'), '-o', program], { stdio: 'pipe' });
    let output;
    try {
      // Emscripten 3.1.6 would load the .wasm through Node's fetch, which takes no file paths.
      output = execFileSync(process.execPath, ['--no-experimental-fetch', program], { encoding: 'utf8' });
    } catch (e) {
      output = e.stdout;
    }
    assert.equal(output.trim(), '0 failed');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
