"""The package builder. steps.py lists the steps, one module each; jobs.py says what a step gives."""
