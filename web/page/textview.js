// A formula's text on the page. Up to kPlainLimit bytes it is one <pre>; beyond, the text is
// cut into rows (at its line breaks, and long lines every kRowBytes bytes) and only the rows
// in view are in the page, so that megabytes scroll without the browser laying them out.
"use strict";
const kPlainLimit = 100000;
const kRowBytes = 160;
const kRowPixels = 18;

// Where each row starts in the UTF-8 bytes; a row never splits a character.
function rowStarts(bytes) {
    let starts = new Uint32Array(Math.max(16, (bytes.length / kRowBytes) | 0));
    let count = 0;
    const add = (at) => {
        if (count === starts.length) {
            const grown = new Uint32Array(starts.length * 2);
            grown.set(starts);
            starts = grown;
        }
        starts[count++] = at;
    };
    let start = 0;
    add(0);
    for (let i = 0; i < bytes.length; ++i) {
        if (bytes[i] === 10) {
            start = i + 1;
            if (start < bytes.length) add(start);
        } else if (i - start >= kRowBytes && (bytes[i] & 0xc0) !== 0x80) {
            start = i;
            add(start);
        }
    }
    return starts.subarray(0, count);
}

class TextView {
    constructor(element) {
        this.element = element;
        this.decoder = new TextDecoder();
        this.element.addEventListener("scroll", () => this.drawRows());
    }

    show(bytes) {
        this.bytes = bytes;
        this.element.replaceChildren();
        this.starts = null;
        if (bytes.length <= kPlainLimit) {
            this.element.className = "text-view plain";
            const pre = document.createElement("pre");
            pre.textContent = this.decoder.decode(bytes);
            this.element.append(pre);
            return 0;
        }
        this.element.className = "text-view rows";
        this.starts = rowStarts(bytes);
        this.spacer = document.createElement("div");
        this.spacer.className = "row-spacer";
        this.spacer.style.height = this.starts.length * kRowPixels + "px";
        this.rows = document.createElement("pre");
        this.rows.className = "row-window";
        this.spacer.append(this.rows);
        this.element.append(this.spacer);
        this.element.scrollTop = 0;
        this.drawRows();
        return this.starts.length;
    }

    // The rows in view and one screen more on either side.
    drawRows() {
        if (!this.starts) return;
        const height = this.element.clientHeight || 400;
        const first = Math.max(0, Math.floor(this.element.scrollTop / kRowPixels) - 20);
        const last = Math.min(this.starts.length, first + Math.ceil(height / kRowPixels) + 40);
        const lines = [];
        for (let row = first; row < last; ++row) {
            let end = row + 1 < this.starts.length ? this.starts[row + 1] : this.bytes.length;
            if (end > this.starts[row] && this.bytes[end - 1] === 10) --end;
            lines.push(this.decoder.decode(this.bytes.subarray(this.starts[row], end)));
        }
        this.rows.style.top = first * kRowPixels + "px";
        this.rows.textContent = lines.join("\n");
    }
}
