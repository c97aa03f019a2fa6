// The page's worker: runs vestrel-formula's command in the WebAssembly module, one request
// at a time, so that a formula of megabytes never holds up the page. A request is
// {id, args}; the answer {id, status, out, err}, out the output's UTF-8 bytes (handed over,
// not copied), err the messages as text.
"use strict";
let chunks = { 1: [], 2: [] };
self.vestrelCollect = (stream, bytes) => chunks[stream].push(bytes);

// The module's WebAssembly, gzipped in base64 in the page (vestrelPackedModule, put in by
// web/assemble.py).
async function moduleBytes() {
    const packed = Uint8Array.from(atob(vestrelPackedModule), (c) => c.charCodeAt(0));
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(unpacked).arrayBuffer();
}
const startModule = () => createVestrelModule({
    instantiateWasm(imports, receive) {
        moduleBytes().then((bytes) => WebAssembly.instantiate(bytes, imports))
            .then((made) => receive(made.instance, made.module));
        return {};
    },
});
let modulePromise = startModule();

function joined(parts) {
    let size = 0;
    for (const part of parts) size += part.length;
    const all = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
        all.set(part, at);
        at += part.length;
    }
    return all;
}

function run(module, args) {
    const encoder = new TextEncoder();
    const encoded = args.map((arg) => encoder.encode(arg));
    const bytes = joined(encoded.flatMap((arg) => [arg, new Uint8Array(1)]));
    const pointer = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, pointer);
    chunks = { 1: [], 2: [] };
    try {
        const status = module._vestrelRun(pointer, bytes.length);
        return { status, out: joined(chunks[1]), err: new TextDecoder().decode(joined(chunks[2])) };
    } finally {
        module._free(pointer);
    }
}

self.onmessage = async (event) => {
    const { id, args } = event.data;
    let answer;
    try {
        answer = run(await modulePromise, args);
    } catch (error) {
        // The module cannot go on after an abort (memory, say): a fresh one for the next.
        modulePromise = startModule();
        answer = { status: 1, out: new Uint8Array(0), err: "vestrel-formula: " + error + "\n" };
    }
    self.postMessage({ id, ...answer }, [answer.out.buffer]);
};
