// The record as pictures in its dialog: the calendar of the last weeks of
// dailies as a table of days (each a button that says its date and how it
// went, and opens that day's puzzle), and per size and level the best and
// the average time as bars, with the last solves' times as marks where the
// record keeps them.

const weeks = 6;

// text(name, ...numbers) reads a C string of the module; openDay(day)
// opens the daily of a day.
export function showRecordPictures(text, openDay) {
    const pictures = JSON.parse(text('vullo_record_pictures', weeks));
    const table = document.getElementById('recordCalendar');
    table.setAttribute('aria-label', pictures.name);
    const head = document.createElement('tr');
    for (const name of pictures.weekdays.split(' ')) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = name;
        head.append(th);
    }
    const rows = [head];
    let row = null;
    for (const [i, d] of pictures.days.entries()) {
        if (!row || d.weekday === 0) {
            row = document.createElement('tr');
            rows.push(row);
            if (i === 0) for (let w = 0; w < d.weekday; ++w) row.append(document.createElement('td'));
        }
        const cell = document.createElement('td');
        const button = document.createElement('button');
        button.type = 'button';
        button.className = d.outcome;
        button.textContent = d.date.slice(8);
        button.setAttribute('aria-label', d.words);
        button.title = `${d.words} \u2014 ${pictures.open}`;
        button.addEventListener('click', () => openDay(d.day));
        cell.append(button);
        row.append(cell);
    }
    table.replaceChildren(...rows);

    const times = document.getElementById('recordTimes');
    times.setAttribute('aria-label', pictures.timesName);
    const longest = Math.max(1, ...pictures.times.flatMap((t) => [t.best, t.average, ...t.last]));
    const bar = (ms, kind) => {
        const b = document.createElement('div');
        b.className = `bar ${kind}`;
        b.style.width = `${Math.max(1, (100 * ms) / longest)}%`;
        return b;
    };
    times.replaceChildren(...(pictures.times.length ? pictures.times : [{ line: pictures.none }]).map((t) => {
        const item = document.createElement('li');
        const words = document.createElement('span');
        words.textContent = t.line;
        item.append(words);
        if (t.best !== undefined) {
            const plot = document.createElement('div');
            plot.className = 'plot';
            plot.setAttribute('aria-hidden', 'true');
            plot.append(bar(t.best, 'best'), bar(t.average, 'average'));
            for (const ms of t.last) {
                const mark = document.createElement('span');
                mark.className = 'last';
                mark.style.left = `${(100 * ms) / longest}%`;
                plot.append(mark);
            }
            item.append(plot);
        }
        return item;
    }));
}
