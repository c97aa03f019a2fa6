// The expectations: what the native vestrel-formula prints for the same arguments.
import { spawnSync } from "node:child_process";

export const formulaProgram = () => {
    const program = process.env.VESTREL_FORMULA;
    if (!program) throw new Error("VESTREL_FORMULA must name the built vestrel-formula");
    return program;
};

export function runNative(args) {
    const result = spawnSync(formulaProgram(), args, { maxBuffer: 1 << 28 });
    return { status: result.status, out: result.stdout, err: result.stderr.toString("utf8") };
}

export const pagePath = () => {
    const page = process.env.VESTREL_PAGE;
    if (!page) throw new Error("VESTREL_PAGE must name the built vestrel.html");
    return page;
};
