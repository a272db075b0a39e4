// Prints the Khronos validator's counts for a .glb: errors, warnings, and each message.
const fs = require('fs');
const validator = require(process.argv[2]);
validator.validateBytes(new Uint8Array(fs.readFileSync(process.argv[3])))
    .then((report) => {
        console.log(`errors ${report.issues.numErrors} warnings ${report.issues.numWarnings}`);
        for (const m of report.issues.messages) console.log(`${m.severity} ${m.code} ${m.pointer || ''} ${m.message}`);
    })
    .catch((e) => { console.log(`failed ${e}`); process.exit(2); });
