"""Paths and small helpers shared by the Python authoring scripts."""
import json
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
RESOURCES = ASSETS / "resources"
NODE_MODULES = Path(os.environ.get("NODE_MODULES", ROOT / "authoring" / "node_modules"))
LANGUAGES = ["English", "Spanish", "French", "German", "Japanese", "Korean", "Thai"]


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def package_json(relative):
    return json.loads((NODE_MODULES / relative).read_text(encoding="utf-8"))


def table(path):
    """The rows of a tab-separated file, without blank lines and # comments."""
    lines = path.read_text(encoding="utf-8").splitlines()
    return [line.split("\t") for line in lines if line.strip() and not line.startswith("#")]
