// ESLint for the project's JavaScript: the page's scripts (browser ES modules),
// its server and the browser tests (node). Run from the project's root by
// scripts/lint.sh, which CI runs: file patterns are relative to that root.
import js from "@eslint/js";
import globals from "globals";

export default [
    {
        ignores: ["**/node_modules/**", "build*/**"],
    },
    {
        files: ["web/**/*.js", "web/**/*.mjs"],
        ...js.configs.recommended,
    },
    {
        files: ["web/page/**/*.js"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "module",
            globals: { ...globals.browser },
        },
    },
    {
        files: ["web/**/*.mjs"],
        languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: { ...globals.node } },
    },
    {
        // The tests and benchmarks hand functions to the page, which runs them there.
        files: ["web/tests/**/*.mjs", "web/bench/**/*.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
