#!/usr/bin/env python3
# Puts the page together: the styles, the worker (the module's script, the WebAssembly
# beside it gzipped in base64, which the worker unpacks with the browser's
# DecompressionStream, then worker.js) and the page's scripts inlined into one HTML file.
# Usage: assemble.py MODULE_JS OUTPUT_HTML   (the .wasm beside MODULE_JS)
import base64, gzip, os, sys

page = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page")
read = lambda name: open(os.path.join(page, name), encoding="utf-8").read()
module = open(sys.argv[1], encoding="utf-8").read()
wasm = open(os.path.splitext(sys.argv[1])[0] + ".wasm", "rb").read()
packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
worker = module + "\nconst vestrelPackedModule = \"" + packed + "\";\n" + read("worker.js")
script = "\n".join(read(name) for name in ("texts.js", "textview.js", "page.js", "form.js"))
for name, text in (("worker", worker), ("page", script)):
    if "</script" in text.lower():
        sys.exit("assemble.py: the %s's script holds </script and cannot be inlined" % name)
html = read("index.html")
for marker, text in (("/*@STYLE@*/", read("style.css")), ("/*@WORKER@*/", worker), ("/*@PAGE@*/", script)):
    if html.count(marker) != 1:
        sys.exit("assemble.py: %s must occur once in index.html" % marker)
    html = html.replace(marker, text)
open(sys.argv[2], "w", encoding="utf-8").write(html)
