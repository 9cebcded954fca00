-- header
CREATE TABLE t (
  id INT -- key
);


-- note

SELECT 1;
