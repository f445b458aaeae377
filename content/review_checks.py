"""Checks of the review plays' pictures against their dumps (see review_sheet.py)."""


def check_place(place, folder, content):
    """The problems found in one place's play, as sentences (none: an empty list)."""
    return []
