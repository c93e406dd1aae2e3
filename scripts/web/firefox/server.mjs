// The site served on a free port by the project's own static server
// (scripts/web/hosting_server.py), as the other page tests serve it.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../hosting_server.py', import.meta.url));

// Starts the server on SITE and resolves to { base, stop } once it has printed its
// address (its first line).
export async function serve(site) {
  const server = spawn('/usr/bin/python3', [script, site, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = createInterface({ input: server.stdout });
  const [first] = await Promise.race([
    once(lines, 'line'),
    once(server, 'exit').then(([code]) => {
      throw new Error(`the static server stopped before serving (exit ${code})`);
    }),
  ]);
  lines.on('line', () => {}); // keeps its output drained
  return {
    base: first.trim(),
    stop: () => server.kill('SIGTERM'),
  };
}
