#!/usr/bin/python3
# Reads the package's copyright file as Debian's machine-readable format, then
# checks that every licence it names has its text and that every Files pattern
# still matches a file of the source tree: a renamed or moved asset would
# otherwise silently fall under another licence.
# Usage: copyright_dep5.py COPYRIGHT SOURCE_TREE
import os
import re
import sys

from debian.copyright import Copyright, globs_to_re

chemin, source = sys.argv[1:]
with open(chemin, encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)

fichiers = []
for dossier, sous_dossiers, noms in os.walk(source):
    # Build folders, the repository and the generator's downloads are not sources.
    if "CMakeCache.txt" in noms:
        sous_dossiers.clear()
        continue
    sous_dossiers[:] = [d for d in sous_dossiers if d not in (".git", "node_modules")]
    fichiers += [os.path.relpath(os.path.join(dossier, n), source) for n in noms]

textes = {p.license.synopsis for p in copyright.all_license_paragraphs() if p.license.text}
fautes = []
for paragraphe in copyright.all_files_paragraphs():
    licence = paragraphe.license
    for nom in re.split(r"\s+(?:and|or)\s+", licence.synopsis):
        if not licence.text and nom not in textes:
            fautes.append(f"la licence {nom} n'a pas de texte")
    for motif in paragraphe.files:
        if not any(globs_to_re([motif]).match(f) for f in fichiers):
            fautes.append(f"le motif {motif} ne désigne aucun fichier")
for faute in fautes:
    print(f"ÉCHEC : copyright : {faute}", file=sys.stderr)
sys.exit(1 if fautes else 0)
