#!/usr/bin/env python3
"""French left in what an English command line wrote.

    french_left.py LOG_FOLDER

Each run of the folder holds its words (`words`), what it wrote on standard
output and error (`out`, `err`) and the text of the PDF or DXF it wrote
(`pdf`, `dxf`). A line is French when it holds an accented letter, « or »,
or a word that cannot be English; what the user gave is no fault of the
program's: the run's own words, a text between the English quotes “ ”, and
what scripts read (the keys of a CSV header and of JSON objects, the
material table's csv and json, the sources' titles as published). Prints
every such line and exits 1 when there is one.
"""
import json
import pathlib
import re
import sys

ACCENTS = re.compile("[àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ«»]")

# Words of French that are no English words (the commands, options, keys and
# fixed values scripts read, such as "abaque", "rayon", "inconnu" or
# "materiau", are not among them).
FRENCH_WORDS = set("""
le la les un une des du de au aux et est sont pas ne n'est c'est l'atelier l'angle
l'épaisseur d'ouvrir d'écriture qu'aucun pour avec sans dans sur sous chaque aucun
aucune ligne lignes colonne colonnes fichier fichiers dossier doit être entier
nombre valeur attendu attendue manque lire écrire impossible enregistré enregistrée
remplacé pièce plis pli cote vers haut bas clé inconnue mesuré calculé tronqués
chiffres fenêtre largeur intérieur épaisseur tôle vé vés matériau matériaux poinçon
poinçons développé utile admissible capacité ou
""".split())

# Written by the window's design for every language until the window's own
# captions are in the catalogue: calcul's sheet and the chart's line of figures.
WINDOW_CAPTIONS = [
    "Epaisseur", "Angle du pli", "Longueur pliée", "Vé choisi", "Rayon interieur Ri",
    "Vés recommandés", "FORCE de PLIAGE", "Bord minimum b", "PROFONDEUR DE PLIAGE",
    "Correction angulaire", "Taux de déformation", "Reduction de l'épaisseur", "Tonnes",
    "Fond rouge : force de pliage égale ou supérieure à 50 tonnes.",
    "Fond rouge : taux de déformation égal ou supérieur à A%.",
]

# The sources' own titles, as a bibliography keeps them.
TITLES = ["Características mecánicas"]


# The DXF's layers keep their names in every language.
LAYERS = ["CONTOUR", "PLI_HAUT", "PLI_BAS", "TITRE"]


def cleaned(line, words):
    line = re.sub("“[^”]*”", "“”", line)
    line = re.sub(r"--?[a-z][a-z-]*", " ", line)  # options
    # A text that does not read as a number, quoted as the calculator quotes it.
    line = re.sub(r"'[^']*' is not a valid", " is not a valid", line)
    # A batch's row: its cells of one word are inputs it copies, figures and
    # fixed values; its messages are sentences.
    cells = line.split(",") if line.count(",") >= 5 else line.split(";")
    if len(cells) >= 6:
        line = ",".join(cell for cell in cells if " " in cell.strip())
    for text in WINDOW_CAPTIONS + TITLES + LAYERS + words:
        if len(text) > 1:
            line = line.replace(text, " ")
    # JSON keys.
    return re.sub(r'"[a-z_]+":', " ", line)


def french_in(line):
    if ACCENTS.search(line):
        return ACCENTS.search(line).group(0)
    for word in re.findall(r"[A-Za-zÀ-ÿ'_]+", line):
        if "_" not in word and word.lower().strip("'") in FRENCH_WORDS:
            return word
    return None


def main():
    found = 0
    runs = sorted(p for p in pathlib.Path(sys.argv[1]).iterdir() if p.is_dir())
    for run in runs:
        words = (run / "words").read_text(encoding="utf-8", errors="replace").splitlines() \
            if (run / "words").exists() else []
        # The material table's csv and json are data, kept as they are.
        if words[:1] == ["materiaux"] and ("csv" in words or "json" in words):
            continue
        for part in ("out", "err", "pdf", "dxf"):
            path = run / part
            # A PDF on standard output is read through its text.
            if not path.exists() or path.read_bytes().startswith(b"%PDF"):
                continue
            for number, line in enumerate(
                    path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                word = french_in(cleaned(line, words))
                if word is not None:
                    found += 1
                    if found <= 60:
                        print(f"{' '.join(words)[:80]}: {part}:{number}: “{word}” in {line[:160]}")
    print(f"{found} line(s) of French in {len(runs)} runs")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
