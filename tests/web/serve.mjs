// A folder served over HTTP on localhost, as a school's web space serves
// the page: only files inside it, each with its type.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                 ".png": "image/png" };

// Serves `folder` ("/" is `index`); resolves to { origin, close }.
export async function serveFolder(folder, index = "index.html") {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://localhost").pathname;
    const file = normalize(join(folder, path === "/" ? index : path));
    try {
      if (!file.startsWith(normalize(folder))) throw new Error("outside the folder");
      const body = readFileSync(file);
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}
