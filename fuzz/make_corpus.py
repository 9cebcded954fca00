#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds come from the shipped catalog (templates/) and from the documented
examples of each input: a cut-down manifest in both record forms and the
manifest faults the reader names, the wildcards of the listing, command lines
for both systems, SQL texts with their markers, and a few raw byte strings for
the targets that draw their shape from the bytes. Run it again after the
catalog changes; the seeds are kept small on purpose.
"""
import json
import pathlib
import random
import shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "templates"
CORPUS = ROOT / "fuzz" / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8", "surrogatepass")
    (folder / name).write_bytes(data)


def manifest_seeds():
    shipped = json.loads((TEMPLATES / "templates.json").read_text(encoding="utf-8"))
    small = dict(shipped)
    for key in ("domains", "categories", "patterns", "sections"):
        small[key] = shipped[key][:2]
    by_name = {t["name"]: t for t in shipped["templates"]}
    small["templates"] = [by_name[n] for n in ("country", "quotation") if n in by_name] or shipped["templates"][:2]
    write("manifest", "excerpt_objects.json", json.dumps(small, indent=2, ensure_ascii=False))

    order = {
        "domains": ("code", "name", "group"),
        "categories": ("code", "name"),
        "patterns": ("code", "name"),
        "sections": ("code", "name", "category"),
    }
    template_keys = ("name", "file", "category", "pattern", "section", "domains", "description", "tables",
                     "primary_table", "kelvo_files", "references")
    arrays = {"version": small["version"], "generated_at": small["generated_at"]}
    for key, fields in order.items():
        arrays[key] = [[r[f] for f in fields] for r in small[key]]
    arrays["templates"] = [
        [[[ref["column"], ref["refers_to"]] for ref in t.get(k, [])] if k == "references" else t.get(k, [])
         for k in template_keys] for t in small["templates"]]
    write("manifest", "excerpt_arrays.json", json.dumps(arrays, separators=(",", ":")))

    empty = '{"version":"1.0","generated_at":"","domains":[],"categories":[],"patterns":[],"sections":[],"templates":[]}'
    write("manifest", "empty_lists.json", empty)
    template = ('{"name":"t","file":"master-data/t.sql","category":"master-data","pattern":"single-table",'
                '"section":"s","domains":["erp"],"description":"d \\u00e9 \\ud83d\\ude00 \\n\\t\\"","tables":["t"],'
                '"primary_table":"t","references":[{"column":"c","refers_to":"x.c"}]}')
    def with_templates(body):
        return ('{"version":"1.0","generated_at":"2026-05-20","domains":[["erp","ERP","Generic & Core"]],'
                '"categories":[],"patterns":[],"sections":[],"templates":[' + body + ']}')
    write("manifest", "no_kelvo_files.json", with_templates(template))
    write("manifest", "unknown_nested_key.json",
          with_templates(template[:-1] + ',"tags":[{"a":[1,2.5e3,-0,true,null,{"b":"\\u0000"}]}]}'))
    faults = {
        "version_integer": empty.replace('"1.0"', "1"),
        "kelvo_files_null": with_templates(template[:-1] + ',"kelvo_files":null}'),
        "duplicate_name": with_templates('{"name":"a",' + template[1:]),
        "capital_key": with_templates(template.replace('"name"', '"Name"', 1)),
        "trailing_comma": with_templates(template + ","),
        "skipped_trailing_comma": with_templates(template[:-1] + ',"x":[1,]}'),
        "trailing_characters": empty + " {}",
        "template_array_10": with_templates('["t","f","c","p","s",[],"d",[],"t",[]]'),
        "reference_array_1": with_templates(template.replace('{"column":"c","refers_to":"x.c"}', '["c"]')),
        "string_template": with_templates('"quotation"'),
        "lone_surrogate": with_templates(template.replace("\\ude00", "x")),
        "number_out_of_range": empty.replace('"1.0"', "1e999"),
        "control_character": empty.replace('""', '"\t"'),
        "float_version": empty.replace('"1.0"', "3.9854482398951403e-30"),
        "short_hex_escape": empty.replace('""', '"\\u1"'),
        "skipped_lone_surrogate": with_templates(template[:-1] + ',"x":"\\udc00"}'),
        "invalid_utf8": empty.replace('""', '"\u00e9\udc80"'),
        "skipped_invalid_utf8": with_templates(template[:-1] + ',"x":{"\udce2\udc82":[]}}'),
    }
    for name, text in faults.items():
        write("manifest", name + ".json", text)


def wildcard_seeds():
    shipped = json.loads((TEMPLATES / "templates.json").read_text(encoding="utf-8"))
    names = sorted({n for t in shipped["templates"] for n in [t["name"], *t["tables"]]})
    texts = "\n".join(names[:40])
    patterns = ["sales*", "*_item", "sales**", "***", "[abc", "**", "**/*", "**/sales*", "*[_]log", "[*]",
                "[]a]", "[!]]", "[!a-z]*", "[z-a]", "a/**/b", "\\**\\x", "?", "[", "[]", "[!]", "SALES*", "a[/]b",
                "*a*a*a*a*a*a*a*a*b", "\u00e9*\u4e2d?"]
    for i, pattern in enumerate(patterns):
        write("wildcard", f"pattern_{i:02d}", pattern + "\0" + texts + "\na/x/y/b\na\\b\n\u00e9x\u4e2dy")


def utf16(text):
    return text.encode("utf-16-le", "surrogatepass")


def command_line_seeds():
    lines = [
        "kelvo-tools.exe --table=sales_order --show",
        '"C:\\Program Files\\kelvo\\kelvo-tools.exe" "a b" c\\"d e\\\\"f g"',
        'x a\\\\\\"b "c""d" ""',
        "x\t--domain=erp,\u00e9 --format json",
        'x "unterminated \\\\',
        "x \ud800 --table=\udc00",
    ]
    for i, line in enumerate(lines):
        write("windows_command_line", f"line_{i}", utf16(line))
        write("command_line_match", f"windows_{i}", b"\x01" + utf16(line))
    argvs = [
        ["kelvo-tools", "--table=sales*", "--format", "json"],
        ["kelvo-tools", "--show", "--table=quotation", "--lang=sql"],
        ["kelvo-tools", "--table=quotation", "--show", "--example"],
        ["kelvo-tools", "--generate", "--table=country", "--path", "out/x.js", "--force"],
        ["kelvo-tools", "--help"], ["kelvo-tools", "-h"], ["kelvo-tools", "--version"], ["kelvo-tools", "-V"],
        ["kelvo-tools", "--tabel=x"], ["kelvo-tools", "--format=jsn"], ["kelvo-tools", "--lang"],
        ["kelvo-tools", "--domain=erp,finance", "--domain", "hr", "--has-kelvo", "--no-kelvo"],
        ["kelvo-tools", "--stats", "--stats"], ["kelvo-tools", "--", "x"], ["kelvo-tools", "-x"],
        ["kelvo-tools", "--show=yes"], ["/usr/local/bin/kelvo-tools", "--list-domains", "--format=plain"],
        ["kelvo-tools", "positional"],
    ]
    for i, argv in enumerate(argvs):
        write("command_line_match", f"posix_{i:02d}", b"\x00" + "\0".join(argv).encode())
    write("command_line_match", "posix_invalid_utf8", b"\x00kelvo-\xfftools\0--table=\xc3\x28\0--t\xffable")


def sql_seeds():
    country = (TEMPLATES / "master-data" / "country.sql").read_bytes()
    for target in ("strip_sql_comments", "example_section"):
        write(target, "country.sql", country)
    simple = TEMPLATES / "master-data" / "simple.sql"
    if simple.exists():
        write("example_section", "simple.sql", simple.read_bytes())
    crafted = [
        "-- header\r\nCREATE TABLE t (\r\n  id INT -- key\r\n);\r\n\r\n\r\n-- note\r\n\r\nSELECT 1;\r\n",
        "\u00a0\t-- CONTOH DATA and more\nINSERT 1;\n-- END OF EXAMPLE DATA\nafter\n",
        "-- END OF EXAMPLE DATA\n  -- CONTOH DATA\n-- CONTOH DATA\nx\n",
        "a\n-- contoh data\nb\n-- CONTOH DATA",
        "\n\n \n-\n--\n---x\n \u3000-- y\nz\n\n",
    ]
    for i, text in enumerate(crafted):
        write("strip_sql_comments", f"crafted_{i}.sql", text)
        write("example_section", f"crafted_{i}.sql", text)


def raw_seeds():
    rng = random.Random(20260520)
    for target in ("table", "report_json"):
        for i in range(6):
            write(target, f"random_{i}", bytes(rng.randrange(256) for _ in range(rng.randrange(16, 200))))
    write("report_json", "html_and_separators", "\x01a<b>&c\u2028d\u2029\"\\\x1b\x7f".encode() + b"\xff\xc3(" * 3)
    write("table", "catalog_like", "\n".join(["quotation", "Penawaran harga \u00e9 \u4e2d\u6587", "sales_order"]) * 4)


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    manifest_seeds()
    wildcard_seeds()
    command_line_seeds()
    sql_seeds()
    raw_seeds()


if __name__ == "__main__":
    main()
