// The Debian package as a user meets it: `apt-get install` of
// build/marzipod_{version}_amd64.deb, the programs on the PATH, the game
// file type known to the desktop, a game opened with `gio open` (as a
// double-click in a file manager does) in the window, on a display and a
// session bus of the test's own; then `apt-get remove` leaves nothing of
// it behind. Installing needs root (CI runs as root); `make deb` makes the
// package first.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startDisplay, startSessionBus, waitFor } from '../../host/tests/desktop_window.mjs';
import { buildFolder, toolPath } from '../../tools/testing/build_outputs.mjs';

const packageFile = fs.existsSync(buildFolder)
  ? fs.readdirSync(buildFolder).filter((name) => /^marzipod_.+_amd64\.deb$/.test(name)).map((name) => path.join(buildFolder, name))[0]
  : undefined;

function run(program, args, options = {}) {
  const ran = spawnSync(program, args, { encoding: 'utf8', timeout: 300_000, ...options });
  if (ran.error) throw ran.error;
  return ran;
}

const packageStatus = () => run('dpkg-query', ['-W', '-f=${db:Status-Abbrev}', 'marzipod']).stdout.trim();
const installedAlready = packageStatus().startsWith('i');

const whyNot = process.getuid() !== 0 ? 'installing a Debian package needs root (CI runs as root)'
  : installedAlready ? 'a marzipod package is installed here already, and this test would remove it'
    : false;

const apt = (...args) => run('apt-get', ['-o', 'DPkg::Lock::Timeout=300', '-y', '-q', ...args],
  { env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' } });

describe('the Debian package', { skip: whyNot }, () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marzipod-package-'));
  let files = [];
  let display;
  let bus;

  before(() => {
    assert.ok(packageFile, `there is no build/marzipod_*_amd64.deb: run \`make deb\` first`);
  });
  after(async () => {
    await bus?.stop();
    await display?.stop();
    if (packageStatus().startsWith('i')) apt('remove', 'marzipod');
    fs.rmSync(folder, { recursive: true, force: true });
  });

  test('installs with apt-get, with its programs, manuals, desktop files and icons', () => {
    const installed = apt('install', packageFile);
    assert.equal(installed.status, 0, installed.stdout + installed.stderr);
    assert.equal(packageStatus(), 'ii');
    files = run('dpkg-query', ['-L', 'marzipod']).stdout.split('\n').filter((name) => name && fs.statSync(name).isFile());
    for (const file of ['/usr/bin/marzipod-editor', '/usr/bin/marzipod',
      '/usr/share/man/man1/marzipod-editor.1.gz', '/usr/share/man/man1/marzipod.1.gz',
      '/usr/share/applications/org.marzipod.Marzipod.desktop', '/usr/share/mime/packages/org.marzipod.Marzipod.xml',
      '/usr/share/metainfo/org.marzipod.Marzipod.metainfo.xml',
      '/usr/share/icons/hicolor/scalable/apps/org.marzipod.Marzipod.svg',
      '/usr/share/icons/hicolor/scalable/mimetypes/application-x-marzipod.svg',
      ...[16, 24, 32, 48, 64, 128, 256].flatMap((size) => [
        `/usr/share/icons/hicolor/${size}x${size}/apps/org.marzipod.Marzipod.png`,
        `/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-marzipod.png`]),
      '/usr/share/doc/marzipod/copyright', '/usr/share/doc/marzipod/changelog.gz']) {
      assert.ok(files.includes(file), `${file} is not in the package`);
    }
    const version = run('marzipod-editor', ['--version'], { env: { PATH: '/usr/bin:/bin' } });
    assert.equal(version.status, 0, version.stderr);
    assert.match(version.stdout, /^marzipod-editor \d+\.\d+\.\d+\n$/);
    assert.equal(run('/usr/bin/marzipod', ['--help']).status, 0);
  });

  test('a game opened with gio open appears in the window', async () => {
    display = await startDisplay(folder);
    bus = await startSessionBus(folder);
    for (const name of ['home', 'data', 'config', 'cache', 'tmp']) fs.mkdirSync(path.join(folder, name));
    const environment = {
      PATH: '/usr/bin:/bin',
      HOME: path.join(folder, 'home'),
      LANG: 'C.UTF-8',
      DISPLAY: display.name,
      GDK_BACKEND: 'x11',
      NO_AT_BRIDGE: '1',
      DBUS_SESSION_BUS_ADDRESS: bus.address,
      // Only what the system installed: not a `make install` in /usr/local.
      XDG_DATA_DIRS: '/usr/share',
      XDG_DATA_HOME: path.join(folder, 'data'),
      XDG_CONFIG_HOME: path.join(folder, 'config'),
      XDG_CACHE_HOME: path.join(folder, 'cache'),
      TMPDIR: path.join(folder, 'tmp'),
    };
    const game = path.join(folder, 'home', 'Pong.marzipod');
    const sample = run(toolPath, ['sample', 'zozerovove']);
    assert.equal(sample.status, 0, sample.stderr);
    fs.writeFileSync(game, sample.stdout);

    const type = run('gio', ['info', '--attributes=standard::content-type', game], { env: environment });
    assert.match(type.stdout, /^ {2}standard::content-type: application\/x-marzipod$/m);
    const handler = run('gio', ['mime', 'application/x-marzipod'], { env: environment });
    assert.match(handler.stdout, /org\.marzipod\.Marzipod\.desktop/);

    const opened = spawn('gio', ['open', game], { env: environment, stdio: 'ignore' });
    await new Promise((resolve) => opened.once('exit', resolve));
    const windowTitle = () => {
      const tree = run('xwininfo', ['-root', '-tree'], { env: environment }).stdout;
      return tree.match(/"(Pong — Marzipod)": \("marzipod-editor"/)?.[1];
    };
    assert.equal(await waitFor(windowTitle, 'the game in the window', 90_000), 'Pong — Marzipod');

    // Quit Marzipod, as the menu does; nothing is unsaved, so it ends.
    const owner = run('gdbus', ['call', '--session', '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
      '--method', 'org.freedesktop.DBus.GetConnectionUnixProcessID', 'org.marzipod.Marzipod'], { env: environment });
    const pid = Number(owner.stdout.match(/^\(uint32 (\d+),\)$/m)?.[1]);
    assert.ok(pid > 0, owner.stderr);
    run('gdbus', ['call', '--session', '--dest', 'org.marzipod.Marzipod', '--object-path', '/org/marzipod/Marzipod',
      '--method', 'org.gtk.Actions.Activate', 'menu', "[<'quit'>]", '{}'], { env: environment });
    // Ended, even if no one has collected its exit status (gio left it to init).
    const running = () => {
      try { return !/^\d+ \(.*\) Z/.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8')); } catch { return false; }
    };
    try {
      await waitFor(() => !running(), 'the program to quit', 15_000);
    } finally {
      if (running()) process.kill(pid, 'SIGTERM');
    }
  });

  test('apt-get remove leaves nothing behind', () => {
    const removed = apt('remove', 'marzipod');
    assert.equal(removed.status, 0, removed.stdout + removed.stderr);
    assert.equal(packageStatus(), '');
    assert.deepEqual(files.filter((file) => fs.existsSync(file)), []);
    // The desktop's caches forgot it too (the packages' triggers ran).
    const caches = ['/usr/share/applications/mimeinfo.cache', '/usr/share/mime/packages/org.marzipod.Marzipod.xml'];
    assert.doesNotMatch(fs.existsSync(caches[0]) ? fs.readFileSync(caches[0], 'utf8') : '', /org\.marzipod\.Marzipod/);
    assert.equal(fs.existsSync(caches[1]), false);
    assert.doesNotMatch(fs.readFileSync('/usr/share/mime/types', 'utf8'), /^application\/x-marzipod$/m);
  });
});
