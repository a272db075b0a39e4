"""Validates a CityJSON file against a JSON schema: prints 'valid' or the first error."""
import json
import sys

import jsonschema

with open(sys.argv[1]) as f:
    schema = json.load(f)
with open(sys.argv[2]) as f:
    document = json.load(f)
validator = jsonschema.validators.validator_for(schema)(schema)
errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
for e in errors[:5]:
    print(f"invalid at {list(e.path)}: {e.message[:300]}")
if not errors:
    print("valid")
